#include "services/DesktopOpeners.h"

#include "platform/fake/FakeSettingsOpener.h"
#include "platform/fake/FakeWorkspace.h"

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

class DesktopOpenersTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeWorkspace> workspace = std::make_shared<FakeWorkspace>();
    // Without a settings opener, as on the command line.
    DesktopOpeners openers{workspace, nullptr};
};

TEST_F(DesktopOpenersTest, SettingsOpenersAskForTheirPageOnceAndNothingElse)
{
    using Page = SettingsOpener::Page;
    const auto opener = std::make_shared<FakeSettingsOpener>();
    DesktopOpeners withOpener{workspace, opener};

    opener->refused = {Page::calendarAccess};
    withOpener.askCalendarConsentAgain();
    EXPECT_EQ(opener->opened, std::vector{Page::calendarAccess});

    opener->opened.clear();
    withOpener.openKeyboardSettings();
    EXPECT_EQ(opener->opened, std::vector{Page::keyboardShortcuts});
    EXPECT_TRUE(workspace->opened.empty());

    // Without an opener (the command line) nothing opens.
    openers.askCalendarConsentAgain();
    openers.openKeyboardSettings();
    EXPECT_TRUE(workspace->opened.empty());
}

TEST_F(DesktopOpenersTest, CalendarLinksOpenTheirAddressAndTheLocalEntryNothing)
{
    openers.openCalendarLink({"local", "Calendar", "", std::nullopt, CalendarDestinationLink::DestinationKind::localCalendar});
    EXPECT_TRUE(workspace->opened.empty());
    openers.openCalendarLink({"google", "Google Calendar", "", std::string("https://calendar.google.com/x"),
                               CalendarDestinationLink::DestinationKind::browser});
    EXPECT_EQ(workspace->opened, std::vector<std::string>{"https://calendar.google.com/x"});
}

}  // namespace
}  // namespace plumcrest
