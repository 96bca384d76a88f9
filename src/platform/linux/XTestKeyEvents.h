#pragma once

#include "platform/KeyEvents.h"

namespace plumcrest::x11 {

// Synthetic keystrokes through the XTest extension, as if typed on the keyboard.
//
// - Making a source sends a release for every key the user still holds (the shortcut's Super,
//   Shift and letter): otherwise the copy arrives as Ctrl+Shift+Super+C, another shortcut (a
//   browser's developer tools) or our own grab. Those keys are never pressed again afterwards.
// - The Command flag becomes Control, the copy modifier of X11 applications.
// - No event is made while a terminal emulator is the active window: there Ctrl+C interrupts the
//   program it runs. The capture then ends with the PRIMARY selection or with nothing.
class XTestKeyEvents : public KeyEvents {
public:
    std::unique_ptr<EventSource> createEventSource(EventSourceStateID state) override;
    std::optional<KeyboardEvent> createKeyboardEvent(EventSource& source, VirtualKeyCode keyCode, bool keyDown) override;
    void post(EventTapLocation tap, const KeyboardEvent& event) override;
};

}  // namespace plumcrest::x11
