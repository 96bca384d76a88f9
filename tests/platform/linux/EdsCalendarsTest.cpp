#include "platform/linux/EdsCalendars.h"

#include "CommandOutput.h"
#include "model/PlatformFailure.h"

#include <boost/json.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/types.h>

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

// The process owning a bus name, stopped while this lives: it holds every call without an answer,
// as a stalled service does.
class StoppedService {
public:
    explicit StoppedService(const std::string& busName)
    {
        const auto reply = testing::commandOutput(
            "dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / "
            "org.freedesktop.DBus.GetConnectionUnixProcessID string:" + busName);
        // "uint32 PID": the last word.
        std::istringstream words(reply.value_or(""));
        std::string word;
        std::string last;
        while (words >> word) {
            last = word;
        }
        const pid_t pid = !last.empty() && std::all_of(last.begin(), last.end(), ::isdigit)
            ? static_cast<pid_t>(std::stol(last))
            : 0;
        // Only the calendar services this test's private bus started.
        std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
        std::string command;
        std::getline(comm, command);
        if (pid > 0 && command.starts_with("evolution-") && ::kill(pid, SIGSTOP) == 0) {
            m_pid = pid;
        }
    }
    StoppedService(const StoppedService&) = delete;
    StoppedService& operator=(const StoppedService&) = delete;
    ~StoppedService()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGCONT);
        }
    }

    bool stopped() const { return m_pid > 0; }

private:
    pid_t m_pid = 0;
};

struct StalledCase {
    const char* name;
    const char* busName;
    std::function<void(const EdsCalendars&)> call;
    const char* message;
};

// Our own bound, not the bus's 25 s, and words a person understands.
TEST(EdsCalendarsTest, AServiceThatDoesNotAnswerFailsAtTheBoundSayingSo)
{
    const StalledCase cases[] = {
        {"registry", "org.gnome.evolution.dataserver.Sources5", [](const EdsCalendars& c) { c.calendars(false); },
         "Cannot reach the calendars of Evolution Data Server: the calendar service did not answer within 1 seconds."},
        {"factory", "org.gnome.evolution.dataserver.Calendar8",
         [](const EdsCalendars& c) { c.save(event("Stalled"), std::nullopt); },
         "The calendar \xE2\x80\x9CPersonal\xE2\x80\x9D cannot be opened: the calendar service did not answer within 1 "
         "seconds."},
    };
    const EdsCalendars bounded(std::chrono::seconds(1));
    for (const StalledCase& stalled : cases) {
        {
            const StoppedService service(stalled.busName);
            ASSERT_TRUE(service.stopped()) << stalled.name;
            try {
                stalled.call(bounded);
                ADD_FAILURE() << stalled.name << ": no failure";
            } catch (const PlatformFailure& failure) {
                EXPECT_EQ(failure.description(), stalled.message) << stalled.name;
            }
        }
        // Going on again, the service answers what it held, then serves the next call.
        bool served = false;
        for (int attempt = 0; attempt < 50 && !served; ++attempt) {
            try {
                served = !EdsCalendars().calendars(false).empty();
            } catch (const PlatformFailure& failure) {
                EXPECT_THAT(failure.description(), HasSubstr("the calendar service did not answer")) << stalled.name;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        EXPECT_TRUE(served) << stalled.name;
    }
    EXPECT_TRUE(eventsTitled(kPersonal, "Stalled").empty());
}

}  // namespace
}  // namespace plumcrest
