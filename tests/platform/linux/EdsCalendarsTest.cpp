#include "platform/linux/EdsCalendars.h"

#include "CommandOutput.h"
#include "model/PlatformFailure.h"

#include <boost/json.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Runs under scripts/private-calendar-service: the calendar services on a private session bus,
// with the default "Personal" calendar and the read-only "Birthdays & Anniversaries".
namespace plumcrest {
namespace {

namespace json = boost::json;
using ::testing::HasSubstr;

constexpr double kSummerMorning = 1782892800000.0;  // 2026-07-01T08:00:00Z
constexpr double kHour = 3600000.0;
constexpr const char* kPersonal = "system-calendar";

std::string run(const std::string& arguments)
{
    const std::string command = "/usr/bin/python3 " PLUMCREST_EDS_TOOL " " + arguments;
    const auto output = testing::commandOutput(command);
    EXPECT_TRUE(output) << command;
    return output.value_or("[]");
}

// The calendar's events with that title, as the calendar services' own client reads them.
std::vector<json::object> eventsTitled(const std::string& calendarUid, const std::string& title)
{
    std::vector<json::object> found;
    const json::value events = json::parse(run("events '" + calendarUid + "'"));
    for (const json::value& each : events.as_array()) {
        const json::value& summary = each.at("SUMMARY");
        if (summary.is_string() && summary.as_string() == title) {
            found.push_back(each.as_object());
        }
    }
    return found;
}

std::string createCalendar(const std::string& name)
{
    std::string uid = run("create '" + name + "'");
    uid.erase(std::remove(uid.begin(), uid.end(), '\n'), uid.end());
    return uid;
}

CalendarEvent event(std::string title, std::string zone = "Europe/Berlin")
{
    CalendarEvent e;
    e.title = std::move(title);
    e.location = "Caf\xC3\xA9 M\xC3\xBCller; 2nd floor, room 4";
    e.notes = "Agenda:\n1. budget, plans; \\ misc";
    e.startDate = kSummerMorning;
    e.endDate = kSummerMorning + 1.5 * kHour;
    e.timeZone = std::move(zone);
    return e;
}

std::string text(const json::object& item, const char* key)
{
    const json::value& value = item.at(key);
    return value.is_string() ? std::string(value.as_string()) : "<" + json::serialize(value) + ">";
}

const CalendarChoice* named(const std::vector<CalendarChoice>& choices, const std::string& name)
{
    const auto found = std::find_if(choices.begin(), choices.end(), [&](const auto& c) { return c.name == name; });
    return found == choices.end() ? nullptr : &*found;
}

TEST(EdsCalendarsTest, TheRegistryIsSeenRunning)
{
    EXPECT_TRUE(EdsCalendars::isRunning());
}

TEST(EdsCalendarsTest, SavesOneEventIntoTheDefaultCalendarAsWritten)
{
    const std::string title = "Sync, part 1; room\nEND:VEVENT\nBEGIN:VEVENT\nSUMMARY:evil";
    const SavedEvent saved = EdsCalendars().save(event(title), std::nullopt);
    EXPECT_EQ(saved.place, SavedEvent::Place::calendarService);
    EXPECT_EQ(saved.calendarName, "Personal");
    EXPECT_FALSE(saved.notice);

    const std::vector<json::object> found = eventsTitled(kPersonal, title);
    ASSERT_EQ(found.size(), 1u);
    const json::object& item = found.front();
    EXPECT_EQ(text(item, "LOCATION"), event(title).location);
    EXPECT_EQ(text(item, "DESCRIPTION"), event(title).notes);
    EXPECT_EQ(text(item, "DTSTART"), "20260701T080000Z");
    EXPECT_EQ(text(item, "DTEND"), "20260701T093000Z");
    EXPECT_EQ(text(item, "DTSTART_TZID"), "Europe/Berlin");
    EXPECT_EQ(text(item, "DTEND_TZID"), "Europe/Berlin");
    EXPECT_EQ(json::parse(run("events " + std::string(kPersonal))).as_array().size(), 1u)
        << "the text made more than one event";
}

TEST(EdsCalendarsTest, AUtcEventHasNoZoneOfItsOwn)
{
    EdsCalendars().save(event("In UTC", "UTC"), std::nullopt);
    const std::vector<json::object> found = eventsTitled(kPersonal, "In UTC");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(text(found.front(), "DTSTART"), "20260701T080000Z");
    EXPECT_TRUE(found.front().at("DTSTART_TZID").is_null());
}

TEST(EdsCalendarsTest, ListsWritableCalendarsWithTheDefaultFirstAndSavesIntoTheChosenOne)
{
    const std::string work = createCalendar("Work");
    const EdsCalendars calendars;

    const std::vector<CalendarChoice> writable = calendars.calendars(true);
    ASSERT_GE(writable.size(), 2u);
    EXPECT_EQ(writable.front().id, kPersonal);
    EXPECT_TRUE(writable.front().isDefault);
    EXPECT_FALSE(writable.front().account.empty());
    ASSERT_NE(named(writable, "Work"), nullptr);
    EXPECT_EQ(named(writable, "Work")->id, work);
    EXPECT_FALSE(named(writable, "Work")->isDefault);
    EXPECT_EQ(named(writable, "Birthdays & Anniversaries"), nullptr);
    EXPECT_NE(named(calendars.calendars(false), "Birthdays & Anniversaries"), nullptr);

    const SavedEvent saved = calendars.save(event("For work"), work);
    EXPECT_EQ(saved.calendarName, "Work");
    EXPECT_FALSE(saved.notice);
    EXPECT_EQ(eventsTitled(work, "For work").size(), 1u);
    EXPECT_TRUE(eventsTitled(kPersonal, "For work").empty());
}

TEST(EdsCalendarsTest, ACalendarThatIsGoneFallsBackToTheDefaultAndSaysSo)
{
    const EdsCalendars calendars;
    const SavedEvent saved = calendars.save(event("Orphan"), std::string("gone-uid"));
    EXPECT_EQ(saved.calendarName, "Personal");
    ASSERT_TRUE(saved.notice);
    EXPECT_THAT(*saved.notice, HasSubstr("Personal"));
    EXPECT_EQ(eventsTitled(kPersonal, "Orphan").size(), 1u);
}

TEST(EdsCalendarsTest, AReadOnlyCalendarIsAnErrorNamingIt)
{
    try {
        EdsCalendars().save(event("Nowhere"), std::string("birthdays"));
        FAIL() << "saved into a read-only calendar";
    } catch (const PlatformFailure& failure) {
        EXPECT_THAT(failure.description(), HasSubstr("\xE2\x80\x9C" "Birthdays & Anniversaries\xE2\x80\x9D"));
        EXPECT_THAT(failure.description(), HasSubstr("read-only"));
    }
    EXPECT_TRUE(eventsTitled(kPersonal, "Nowhere").empty());
}

TEST(EdsCalendarsTest, ABadEventFailsBeforeAnythingIsSent)
{
    EXPECT_THROW(EdsCalendars().save(event("Bad zone", "Mars/Olympus"), std::nullopt), PlatformFailure);
    EXPECT_TRUE(eventsTitled(kPersonal, "Bad zone").empty());
}

}  // namespace
}  // namespace plumcrest
