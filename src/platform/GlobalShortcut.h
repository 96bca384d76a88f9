#pragma once

#include "model/ShortcutKey.h"

#include <functional>

namespace plumcrest {

// Super+Shift+letter, system-wide, whichever application is active.
class GlobalShortcut {
public:
    using PressHandler = std::function<void()>;
    using OutcomeHandler = std::function<void(bool grabbed)>;

    // How the shortcut is bound.
    enum class Binding {
        // A key grab of the app's own, answered at once.
        keyGrab,
        // Through the desktop's shortcuts portal, which may ask the user first.
        desktopPortal,
    };

    virtual ~GlobalShortcut() = default;

    // Grabs Super+Shift+letter in place of any earlier grab; false when the desktop refuses it
    // (another program holds it, or the session has no global shortcuts).
    virtual bool grab(ShortcutKey letter) = 0;
    // Lets go of the grab, if any.
    virtual void release() = 0;
    // Each press of the grabbed shortcut calls the handler once, on the main thread; false when
    // presses cannot reach this process.
    virtual bool setPressHandler(PressHandler handler) = 0;

    virtual Binding binding() const { return Binding::keyGrab; }
    // Where the desktop answers a grab later, grab() returns true while it decides and the
    // handler hears the answer for the latest grab, on the main thread.
    virtual void setOutcomeHandler(OutcomeHandler) {}
};

}  // namespace plumcrest
