#pragma once

#include "model/ShortcutKey.h"
#include "platform/GlobalShortcut.h"

#include <QObject>

#include <functional>
#include <memory>

namespace plumcrest {

// The app's one system-wide Super+Shift+letter shortcut and the action it runs: one registration
// at a time over the desktop's global shortcut, which it owns, and whether the desktop refused it.
class ShortcutRegistrar : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void()>;

    explicit ShortcutRegistrar(std::unique_ptr<GlobalShortcut> shortcut, QObject* parent = nullptr);
    ~ShortcutRegistrar() override;

    // Replaces any earlier registration; the handler runs on the main thread at each press.
    void registerShortcut(ShortcutKey shortcutKey, Handler handler);

    ShortcutKey currentShortcutKey() const { return m_currentShortcutKey; }
    // True while the current shortcut is not grabbed: another client holds it, or the session
    // offers no global grabs at all. Where the desktop answers later, false until it has refused.
    bool shortcutRefused() const { return m_refused; }
    GlobalShortcut::Binding binding() const { return m_shortcut->binding(); }

signals:
    // After every registration, with its outcome, and again when the desktop answers later.
    void shortcutRefusedChanged(bool refused);

private:
    void releaseCurrentShortcut();
    void handleOutcome(bool grabbed);
    void handlePress();

    std::unique_ptr<GlobalShortcut> m_shortcut;
    bool m_grabbed = false;
    bool m_pressHandlerSet = false;
    Handler m_handler;
    ShortcutKey m_currentShortcutKey = ShortcutKey::defaultKey();
    bool m_refused = false;
};

}  // namespace plumcrest
