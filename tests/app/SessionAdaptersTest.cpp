#include "app/SessionAdapters.h"

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

using Reach = SelectionSource::Reach;
using Binding = GlobalShortcut::Binding;
using Selection = SessionCapabilities::Selection;
using Shortcut = SessionCapabilities::Shortcut;

// What the Help card is told, for every selection reach and shortcut binding the adapters report.
TEST(SessionCapabilitiesTest, FollowTheAdaptersReachAndBinding)
{
    const struct {
        const char* name;
        Reach reach;
        Binding binding;
        bool refused;
        DisplaySession session;
        SessionCapabilities expected;
    } cases[] = {
        {"X11", Reach::everyApplication, Binding::keyGrab, false, DisplaySession::x11,
         {Selection::available, Shortcut::grabbed}},
        {"X11, letter held elsewhere", Reach::everyApplication, Binding::keyGrab, true, DisplaySession::x11,
         {Selection::available, Shortcut::grabbed}},
        {"XWayland", Reach::x11ApplicationsOnly, Binding::keyGrab, false, DisplaySession::xwayland,
         {Selection::x11ApplicationsOnly, Shortcut::desktopSettings}},
        {"Wayland with data control", Reach::everyApplication, Binding::desktopPortal, false,
         DisplaySession::wayland, {Selection::available, Shortcut::desktopPortal}},
        {"Wayland without data control", Reach::whenPanelOpens, Binding::desktopPortal, false,
         DisplaySession::wayland, {Selection::whilePanelOpen, Shortcut::desktopPortal}},
        {"Wayland, the portal refused", Reach::everyApplication, Binding::desktopPortal, true,
         DisplaySession::wayland, {Selection::available, Shortcut::desktopSettings}},
        {"no display reached", Reach::none, Binding::keyGrab, true, DisplaySession::x11,
         {Selection::unavailable, Shortcut::grabbed}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sessionCapabilities(c.reach, c.binding, c.refused, c.session), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace plumcrest
