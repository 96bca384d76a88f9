#pragma once

#include "services/GlobalHotKeyManager.h"
#include "state/ShortcutRegistrar.h"

namespace plumcrest {

// The state layer's shortcut registration, answered by the process's hot-key manager.
class GlobalHotKeyRegistrar : public ShortcutRegistrar {
    Q_OBJECT
public:
    // The manager must outlive the registrar.
    explicit GlobalHotKeyRegistrar(GlobalHotKeyManager& manager, QObject* parent = nullptr);

    void registerShortcut(ShortcutKey key, std::function<void()> handler) override;
    bool shortcutRefused() const override;
    GlobalShortcut::Binding shortcutBinding() const override { return m_manager.binding(); }

private:
    GlobalHotKeyManager& m_manager;
};

}  // namespace plumcrest
