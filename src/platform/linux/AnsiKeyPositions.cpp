#include "platform/linux/AnsiKeyPositions.h"

#include <X11/XKBlib.h>

#include <array>
#include <cstring>
#include <utility>

namespace plumcrest::x11 {

namespace {

// Carbon letter key codes and the XKB names of their positions on the ANSI keyboard.
constexpr std::array<std::pair<std::uint32_t, std::string_view>, 26> positions{{
    {0, "AC01"},  {1, "AC02"},  {2, "AC03"},  {3, "AC04"},  {4, "AC06"},  {5, "AC05"},  {6, "AB01"},
    {7, "AB02"},  {8, "AB03"},  {9, "AB04"},  {11, "AB05"}, {12, "AD01"}, {13, "AD02"}, {14, "AD03"},
    {15, "AD04"}, {16, "AD06"}, {17, "AD05"}, {31, "AD09"}, {32, "AD07"}, {34, "AD08"}, {35, "AD10"},
    {37, "AC09"}, {38, "AC07"}, {40, "AC08"}, {45, "AB06"}, {46, "AB07"},
}};

}  // namespace

std::optional<std::string_view> xkbKeyNameForCarbonKeyCode(std::uint32_t carbonKeyCode)
{
    for (const auto& [code, name] : positions) {
        if (code == carbonKeyCode) {
            return name;
        }
    }
    return std::nullopt;
}

std::optional<std::uint8_t> x11KeyCodeForCarbonKeyCode(_XDisplay* display, std::uint32_t carbonKeyCode)
{
    const auto name = xkbKeyNameForCarbonKeyCode(carbonKeyCode);
    if (!display || !name) {
        return std::nullopt;
    }
    XkbDescPtr keyboard = XkbGetMap(display, 0, XkbUseCoreKbd);
    if (!keyboard) {
        return std::nullopt;
    }
    std::optional<std::uint8_t> found;
    if (XkbGetNames(display, XkbKeyNamesMask, keyboard) == Success && keyboard->names && keyboard->names->keys) {
        for (int keyCode = keyboard->min_key_code; keyCode <= keyboard->max_key_code; ++keyCode) {
            const char* keyName = keyboard->names->keys[keyCode].name;
            if (std::strncmp(keyName, name->data(), XkbKeyNameLength) == 0) {
                found = static_cast<std::uint8_t>(keyCode);
                break;
            }
        }
    }
    XkbFreeKeyboard(keyboard, 0, True);
    return found;
}

}  // namespace plumcrest::x11
