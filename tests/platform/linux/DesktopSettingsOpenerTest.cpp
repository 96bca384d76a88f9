#include "platform/linux/DesktopSettingsOpener.h"

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

TEST(DesktopSettingsOpenerTest, PagesMapToWhatThisDesktopHas)
{
    int consentShown = 0;
    DesktopSettingsOpener opener([&consentShown] { ++consentShown; });

    EXPECT_TRUE(opener.open(SettingsOpener::Page::calendarAccess));
    EXPECT_EQ(consentShown, 1);

    // A desktop without a settings application of its own has no shortcuts page to open.
    testing::ScopedEnvironment environment;
    environment.set("XDG_CURRENT_DESKTOP", "openbox");
    EXPECT_FALSE(opener.open(SettingsOpener::Page::keyboardShortcuts));
    EXPECT_EQ(consentShown, 1);

    EXPECT_FALSE(DesktopSettingsOpener(nullptr).open(SettingsOpener::Page::calendarAccess));
}

}  // namespace
}  // namespace plumcrest
