#include "platform/linux/AnsiKeyPositions.h"
#include "platform/linux/TerminalEmulators.h"

#include "model/ShortcutKey.h"
#include "platform/linux/X11Desktop.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <set>
#include <string>

namespace plumcrest::x11 {
namespace {

TEST(KeyPositionsTest, EveryLetterHasItsOwnPosition)
{
    std::set<std::string_view> names;
    for (const auto key : ShortcutKey::allCases()) {
        const auto name = xkbKeyNameForCarbonKeyCode(key.carbonKeyCode());
        ASSERT_TRUE(name) << key.rawValue();
        names.insert(*name);
    }
    EXPECT_EQ(names.size(), ShortcutKey::count);
    EXPECT_EQ(xkbKeyNameForCarbonKeyCode(10), std::nullopt);
}

TEST(KeyPositionsTest, OnTheUsLayoutEachPositionCarriesItsLetter)
{
    Display* display = applicationDisplay();
    ASSERT_NE(display, nullptr);
    for (const auto key : ShortcutKey::allCases()) {
        const auto keyCode = x11KeyCodeForCarbonKeyCode(display, key.carbonKeyCode());
        ASSERT_TRUE(keyCode) << key.rawValue();
        EXPECT_EQ(*keyCode, XKeysymToKeycode(display, XStringToKeysym(key.rawValue().c_str()))) << key.rawValue();
    }
}

TEST(TerminalEmulatorsTest, ClassesAreRecognised)
{
    using namespace std::string_literals;
    const std::pair<std::string, bool> cases[] = {
        {"xterm\0XTerm"s, true},
        {"gnome-terminal-server\0Gnome-terminal"s, true},
        {"konsole\0konsole"s, true},
        {"Alacritty\0Alacritty"s, true},
        {"kitty\0kitty"s, true},
        {"org.wezfurlong.wezterm\0org.wezfurlong.wezterm"s, true},
        {"foot\0foot"s, true},
        {"urxvt\0URxvt"s, true},
        {"xfce4-terminal\0Xfce4-terminal"s, true},
        {"Navigator\0firefox"s, false},
        {"plumcrest_selection_holder\0plumcrest_selection_holder"s, false},
        {"sterm\0Sterm"s, false},
        {""s, false},
    };
    for (const auto& [wmClass, terminal] : cases) {
        EXPECT_EQ(isTerminalEmulatorClass(wmClass), terminal) << wmClass.c_str();
    }
}

}  // namespace
}  // namespace plumcrest::x11
