#pragma once

#include "platform/CopyKeystroke.h"

namespace plumcrest::x11 {

// Control + the key that types "c" in the active layout, through the XTest extension, as if
// typed on the keyboard.
//
// - Every key the user still holds (the shortcut's Super, Shift and letter) is released first:
//   otherwise the copy arrives as Ctrl+Shift+Super+C, another shortcut (a browser's developer
//   tools) or our own grab. Those keys are never pressed again afterwards.
// - Nothing is sent while a terminal emulator is the active window: there Ctrl+C interrupts the
//   program it runs.
class XTestCopyKeystroke : public CopyKeystroke {
public:
    Result send() override;
};

}  // namespace plumcrest::x11
