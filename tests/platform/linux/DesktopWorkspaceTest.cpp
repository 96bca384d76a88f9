#include "platform/linux/DesktopWorkspace.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace plumcrest {
namespace {

TEST(DesktopWorkspaceTest, PrivacyAddressesMapToWhatThisDesktopHas)
{
    int consentShown = 0;
    DesktopWorkspace workspace([&consentShown] { ++consentShown; });
    const std::string pane = "x-apple.systempreferences:com.apple.preference.security?";

    EXPECT_TRUE(workspace.open(pane + "Privacy_Calendars"));
    EXPECT_EQ(consentShown, 1);
    EXPECT_FALSE(workspace.open(pane + "Privacy_Microphone"));

    ::setenv("XDG_CURRENT_DESKTOP", "openbox", 1);
    EXPECT_FALSE(workspace.open(pane + "Keyboard_Shortcuts"));
    EXPECT_FALSE(workspace.open("file:///System/Library/PreferencePanes/Security.prefPane"));
    EXPECT_EQ(consentShown, 1);
}

}  // namespace
}  // namespace plumcrest
