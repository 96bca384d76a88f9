#include "platform/linux/DesktopCalendarStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

// Runs with EdsCalendarsTest on the private calendar service.
namespace plumcrest {
namespace {

namespace fs = std::filesystem;

CalendarEvent berlinEvent(std::string title)
{
    CalendarEvent e;
    e.title = std::move(title);
    e.startDate = 1782892800000.0;
    e.endDate = e.startDate + 3600000.0;
    e.timeZone = "Europe/Berlin";
    return e;
}

TEST(EdsDesktopCalendarStoreTest, TheServiceIsTheDefaultAndTheFileStaysAChoice)
{
    std::string pattern = (fs::temp_directory_path() / "plumcrest-desktop-calendar-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    std::optional<std::string> chosen;
    std::vector<ConsentTarget> askedAbout;
    DesktopCalendarStore store(
        [&askedAbout](const ConsentTarget& target) {
            askedAbout.push_back(target);
            return std::optional<bool>(true);
        },
        [&chosen] { return chosen; }, EdsCalendars(), {folder / "calendar.ics", folder / "calendar-consent"});
    store.requestAccess([](bool, std::optional<std::string>) {});
    // The question names the service's calendar that the save goes to, not the file.
    EXPECT_EQ(askedAbout, (std::vector<ConsentTarget>{{ConsentTarget::Kind::serviceCalendar, "Personal"}}));

    const std::vector<CalendarChoice> choices = store.calendars();
    ASSERT_GE(choices.size(), 2u);
    EXPECT_EQ(choices.front().id, "system-calendar");
    EXPECT_TRUE(choices.front().isDefault);
    EXPECT_EQ(choices.back().id, kFileChoiceId);
    EXPECT_FALSE(choices.back().isDefault);
    EXPECT_EQ(store.targetCalendarName(), "Personal");

    const SavedEvent toService = store.save(berlinEvent("Into the service"));
    EXPECT_EQ(toService.place, SavedEvent::Place::calendarService);
    EXPECT_EQ(toService.calendarName, "Personal");
    EXPECT_FALSE(fs::exists(folder / "calendar.ics"));

    chosen = kFileChoiceId;
    EXPECT_EQ(store.consentTarget(), (ConsentTarget{ConsentTarget::Kind::calendarFile, (folder / "calendar.ics").string()}));
    const SavedEvent toFile = store.save(berlinEvent("Into the file"));
    EXPECT_EQ(toFile.place, SavedEvent::Place::calendarFile);
    EXPECT_TRUE(fs::exists(folder / "calendar.ics"));
    EXPECT_EQ(store.targetCalendarName(), "calendar.ics");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace plumcrest
