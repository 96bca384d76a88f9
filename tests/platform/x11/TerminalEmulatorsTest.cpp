#include "platform/x11/TerminalEmulators.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace plumcrest::x11 {
namespace {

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
