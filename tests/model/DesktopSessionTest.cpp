#include "model/DesktopSession.h"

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

}  // namespace
}  // namespace plumcrest
