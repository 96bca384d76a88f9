#include "app/DesktopSession.h"

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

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
    testing::ScopedEnvironment environment;
    for (const auto& c : cases) {
        environment.set("XDG_SESSION_TYPE", c.sessionType);
        environment.set("WAYLAND_DISPLAY", c.waylandDisplay);
        EXPECT_EQ(isWaylandSession(), c.wayland) << (c.sessionType ? c.sessionType : "-") << " "
                                                 << (c.waylandDisplay ? c.waylandDisplay : "-");
    }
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
    testing::ScopedEnvironment environment;
    for (const auto& c : cases) {
        environment.set("XDG_SESSION_TYPE", c.sessionType);
        environment.set("WAYLAND_DISPLAY", c.waylandDisplay);
        environment.set("QT_QPA_PLATFORM", c.qtPlatform);
        EXPECT_EQ(displaySession(), c.session) << (c.sessionType ? c.sessionType : "-") << " "
                                               << (c.waylandDisplay ? c.waylandDisplay : "-") << " "
                                               << (c.qtPlatform ? c.qtPlatform : "-");
    }
}

}  // namespace
}  // namespace plumcrest
