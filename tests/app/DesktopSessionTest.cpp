#include "app/DesktopSession.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace plumcrest {
namespace {

TEST(DesktopSessionTest, WaylandIsToldBySessionTypeOrDisplay)
{
    struct Case {
        const char* sessionType;
        const char* waylandDisplay;
        bool wayland;
    };
    const Case cases[] = {
        {nullptr, nullptr, false}, {"x11", nullptr, false}, {"wayland", nullptr, true},
        {"x11", "wayland-0", true}, {"tty", "", false},
    };
    for (const auto& c : cases) {
        c.sessionType ? ::setenv("XDG_SESSION_TYPE", c.sessionType, 1) : ::unsetenv("XDG_SESSION_TYPE");
        c.waylandDisplay ? ::setenv("WAYLAND_DISPLAY", c.waylandDisplay, 1) : ::unsetenv("WAYLAND_DISPLAY");
        EXPECT_EQ(isWaylandSession(), c.wayland) << (c.sessionType ? c.sessionType : "-") << " "
                                                 << (c.waylandDisplay ? c.waylandDisplay : "-");
    }
    ::unsetenv("XDG_SESSION_TYPE");
    ::unsetenv("WAYLAND_DISPLAY");
}

void setOrUnset(const char* name, const char* value)
{
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
}

TEST(DesktopSessionTest, NativeWaylandUnlessQtIsAskedForAnotherPlatformOrNoSocketIsNamed)
{
    struct Case {
        const char* sessionType;
        const char* waylandDisplay;
        const char* qtPlatform;
        DisplaySession session;
    };
    const Case cases[] = {
        {"x11", nullptr, nullptr, DisplaySession::x11},
        {"x11", nullptr, "wayland", DisplaySession::x11},
        {"wayland", "wayland-0", nullptr, DisplaySession::wayland},
        {"wayland", "wayland-0", "wayland", DisplaySession::wayland},
        {"wayland", "wayland-0", "wayland-egl", DisplaySession::wayland},
        {nullptr, "wayland-1", nullptr, DisplaySession::wayland},
        {"wayland", "wayland-0", "xcb", DisplaySession::xwayland},
        {"wayland", nullptr, nullptr, DisplaySession::xwayland},
    };
    for (const auto& c : cases) {
        setOrUnset("XDG_SESSION_TYPE", c.sessionType);
        setOrUnset("WAYLAND_DISPLAY", c.waylandDisplay);
        setOrUnset("QT_QPA_PLATFORM", c.qtPlatform);
        EXPECT_EQ(displaySession(), c.session) << (c.sessionType ? c.sessionType : "-") << " "
                                               << (c.waylandDisplay ? c.waylandDisplay : "-") << " "
                                               << (c.qtPlatform ? c.qtPlatform : "-");
    }
    ::unsetenv("XDG_SESSION_TYPE");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("QT_QPA_PLATFORM");
}

}  // namespace
}  // namespace plumcrest
