#include "platform/x11/TerminalEmulators.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace plumcrest::x11 {

namespace {

// WM_CLASS parts, lower case, of the terminal emulators people commonly run on X11.
constexpr std::array<std::string_view, 37> terminalClasses{
    "xterm",          "uxterm",          "urxvt",
    "rxvt",           "urxvt-unicode",   "gnome-terminal",
    "gnome-terminal-server", "konsole",  "alacritty",
    "kitty",          "tilix",           "terminator",
    "xfce4-terminal", "org.wezfurlong.wezterm", "wezterm",
    "foot",           "footclient",      "st",
    "st-256color",    "lxterminal",      "mate-terminal",
    "qterminal",      "terminology",     "sakura",
    "guake",          "tilda",           "yakuake",
    "cool-retro-term", "kgx",            "org.gnome.console",
    "ghostty",        "com.mitchellh.ghostty", "eterm",
    "aterm",          "x-terminal-emulator", "deepin-terminal",
    "io.elementary.terminal",
};

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

bool isTerminalEmulatorClass(std::string_view wmClass)
{
    while (!wmClass.empty()) {
        const auto end = wmClass.find('\0');
        const std::string part = lowerCase(wmClass.substr(0, end));
        if (std::find(terminalClasses.begin(), terminalClasses.end(), part) != terminalClasses.end()) {
            return true;
        }
        if (end == std::string_view::npos) {
            break;
        }
        wmClass.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace plumcrest::x11
