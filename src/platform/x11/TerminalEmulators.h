#pragma once

#include <string_view>

namespace plumcrest::x11 {

// True when a WM_CLASS (instance and class, NUL-separated) belongs to a terminal emulator, where
// Ctrl+C (and in some, Ctrl+Shift+C) interrupts the program running inside instead of copying.
bool isTerminalEmulatorClass(std::string_view wmClass);

}  // namespace plumcrest::x11
