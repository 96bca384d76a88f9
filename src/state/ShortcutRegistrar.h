#pragma once

#include "model/ShortcutKey.h"
#include "platform/GlobalShortcut.h"

#include <QObject>

#include <functional>

namespace plumcrest {

// What the state layer needs from the global hot key: one Super+Shift+letter registration at
// a time, and whether the desktop refused it.
class ShortcutRegistrar : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Replaces any earlier registration; the handler runs on the main thread at each press.
    virtual void registerShortcut(ShortcutKey key, std::function<void()> handler) = 0;
    // True while the current shortcut is not grabbed: another client holds it, or the session
    // offers no global grabs at all.
    virtual bool shortcutRefused() const = 0;
    // How the desktop binds it, for telling the user.
    virtual GlobalShortcut::Binding shortcutBinding() const = 0;

signals:
    void shortcutRefusedChanged(bool refused);
};

}  // namespace plumcrest
