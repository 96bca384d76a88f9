#pragma once

#include "model/ShortcutKey.h"
#include "platform/GlobalShortcut.h"

#include <QObject>

#include <functional>
#include <memory>

namespace plumcrest {

// The one system-wide Super+Shift+letter shortcut of the process and the action it runs.
class GlobalHotKeyManager : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void()>;

    // The composition root hands over the desktop's global shortcut before the first use of
    // shared(); without it every registration is refused.
    static void useGlobalShortcut(std::unique_ptr<GlobalShortcut> shortcut);
    static GlobalHotKeyManager& shared();

    // Own instances are for tests; the shortcut must outlive the manager.
    explicit GlobalHotKeyManager(GlobalShortcut& shortcut, QObject* parent = nullptr);

    void registerShortcut(ShortcutKey shortcutKey, Handler handler);

    ShortcutKey currentShortcutKey() const { return m_currentShortcutKey; }
    // True when the desktop refused the last registration: the shortcut would never fire.
    // Where the desktop answers later, false until it has refused.
    bool lastRegistrationRefused() const { return m_lastRegistrationRefused; }
    GlobalShortcut::Binding binding() const { return m_shortcut.binding(); }

signals:
    // After every registration, with its outcome, and again when the desktop answers later.
    void registrationRefusedChanged(bool refused);

private:
    void unregisterCurrentHotKey();
    void handleOutcome(bool grabbed);
    void handlePress();

    GlobalShortcut& m_shortcut;
    bool m_grabbed = false;
    bool m_pressHandlerSet = false;
    Handler m_handler;
    ShortcutKey m_currentShortcutKey = ShortcutKey::defaultKey();
    bool m_lastRegistrationRefused = false;
};

}  // namespace plumcrest
