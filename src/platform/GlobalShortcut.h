#pragma once

#include "model/ShortcutKey.h"

#include <functional>

namespace plumcrest {

// Super+Shift+letter, system-wide, whichever application is active.
class GlobalShortcut {
public:
    using PressHandler = std::function<void()>;

    virtual ~GlobalShortcut() = default;

    // Grabs Super+Shift+letter in place of any earlier grab; false when the desktop refuses it
    // (another program holds it, or the session has no global shortcuts).
    virtual bool grab(ShortcutKey letter) = 0;
    // Lets go of the grab, if any.
    virtual void release() = 0;
    // Each press of the grabbed shortcut calls the handler once, on the main thread; false when
    // presses cannot reach this process.
    virtual bool setPressHandler(PressHandler handler) = 0;
};

}  // namespace plumcrest
