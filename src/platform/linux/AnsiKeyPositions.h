#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct _XDisplay;

namespace plumcrest::x11 {

// The XKB name of the physical key ("AD03") at the ANSI position a Carbon virtual key code
// names; letters only, the only keys the program uses.
std::optional<std::string_view> xkbKeyNameForCarbonKeyCode(std::uint32_t carbonKeyCode);

// The X key code of that physical key on the server's current keyboard, whatever its layout.
std::optional<std::uint8_t> x11KeyCodeForCarbonKeyCode(_XDisplay* display, std::uint32_t carbonKeyCode);

}  // namespace plumcrest::x11
