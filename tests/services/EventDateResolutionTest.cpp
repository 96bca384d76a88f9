#include "services/EventDateResolution.h"

#include "ServicesTestSupport.h"
#include "model/AppError.h"

#include <gtest/gtest.h>

#include <string>

namespace plumcrest {
namespace {

using test::pinnedZone;
using test::utc;
using test::zone;

constexpr const char* kCurrentZone = "Asia/Tokyo";

CalendarEventDetails event(std::string startDate, std::string startTime, std::string endDate, std::string endTime,
                           std::string timeZone)
{
    CalendarEventDetails details;
    details.title = "Team sync";
    details.startDate = std::move(startDate);
    details.startTime = std::move(startTime);
    details.endDate = std::move(endDate);
    details.endTime = std::move(endTime);
    details.timeZone = std::move(timeZone);
    return details;
}

TEST(EventDateResolutionTest, ResolvesTextsWithDefaultsMinimumLengthAndZone)
{
    struct Case {
        const char* name;
        CalendarEventDetails details;
        Instant start;
        Instant end;
        const char* zone;
    };
    const Case cases[] = {
        {"start only, Berlin", event("2025-03-14", "10:00", "", "", "Europe/Berlin"), utc(2025, 3, 14, 9, 0),
         utc(2025, 3, 14, 10, 0), "Europe/Berlin"},
        {"empty start time reads 09:00", event("2025-03-14", "", "", "", "UTC"), utc(2025, 3, 14, 9, 0),
         utc(2025, 3, 14, 10, 0), "UTC"},
        {"New York daylight time", event("2025-03-14", "10:00", "", "", "America/New_York"), utc(2025, 3, 14, 14, 0),
         utc(2025, 3, 14, 15, 0), "America/New_York"},
        {"15 minutes raised to 30", event("2025-03-14", "10:00", "", "10:15", "Europe/Berlin"),
         utc(2025, 3, 14, 9, 0), utc(2025, 3, 14, 9, 30), "Europe/Berlin"},
        {"end equal to start raised to 30", event("2025-03-14", "10:00", "", "10:00", "Europe/Berlin"),
         utc(2025, 3, 14, 9, 0), utc(2025, 3, 14, 9, 30), "Europe/Berlin"},
        {"end time before start without end date rolls to the next day",
         event("2025-03-14", "10:00", "", "09:00", "Europe/Berlin"), utc(2025, 3, 14, 9, 0), utc(2025, 3, 15, 8, 0),
         "Europe/Berlin"},
        {"22:00 to 01:00 without end date ends the next night", event("2025-03-14", "22:00", "", "01:00", "UTC"),
         utc(2025, 3, 14, 22, 0), utc(2025, 3, 15, 1, 0), "UTC"},
        {"rolling over the month's end", event("2025-03-31", "23:00", "", "00:15", "Europe/Berlin"),
         utc(2025, 3, 31, 21, 0), utc(2025, 3, 31, 22, 15), "Europe/Berlin"},
        {"end before start on a stated same-day end date raised to 30",
         event("2025-03-14", "10:00", "2025-03-14", "09:00", "Europe/Berlin"), utc(2025, 3, 14, 9, 0),
         utc(2025, 3, 14, 9, 30), "Europe/Berlin"},
        {"45 minutes kept", event("2025-03-14", "10:00", "", "10:45", "Europe/Berlin"), utc(2025, 3, 14, 9, 0),
         utc(2025, 3, 14, 9, 45), "Europe/Berlin"},
        {"no end at 23:30 lasts one hour past midnight", event("2025-03-14", "23:30", "", "", "UTC"),
         utc(2025, 3, 14, 23, 30), utc(2025, 3, 15, 0, 30), "UTC"},
        {"23:30 with next-day end date", event("2025-03-14", "23:30", "2025-03-15", "", "UTC"),
         utc(2025, 3, 14, 23, 30), utc(2025, 3, 15, 0, 30), "UTC"},
        {"23:30 with same-day end date keeps the minimum", event("2025-03-14", "23:30", "2025-03-14", "", "UTC"),
         utc(2025, 3, 14, 23, 30), utc(2025, 3, 15, 0, 0), "UTC"},
        {"end date without end time", event("2025-03-14", "10:00", "2025-03-16", "", "Europe/Berlin"),
         utc(2025, 3, 14, 9, 0), utc(2025, 3, 16, 10, 0), "Europe/Berlin"},
        {"explicit end on a later day", event("2025-03-14", "10:00", "2025-03-15", "08:00", "Europe/Berlin"),
         utc(2025, 3, 14, 9, 0), utc(2025, 3, 15, 7, 0), "Europe/Berlin"},
        {"misspelt zone means the current zone", event("2025-03-14", "10:00", "", "", "Europe/Berln"),
         utc(2025, 3, 14, 1, 0), utc(2025, 3, 14, 2, 0), kCurrentZone},
        {"empty zone means the current zone", event("2025-03-14", "10:00", "", "", ""), utc(2025, 3, 14, 1, 0),
         utc(2025, 3, 14, 2, 0), kCurrentZone},
        {"offset name is not a database zone", event("2025-03-14", "10:00", "", "", "GMT+5"),
         utc(2025, 3, 14, 1, 0), utc(2025, 3, 14, 2, 0), kCurrentZone},
        {"unknown-zone name is not a zone", event("2025-03-14", "10:00", "", "", "Etc/Unknown"),
         utc(2025, 3, 14, 1, 0), utc(2025, 3, 14, 2, 0), kCurrentZone},
        {"skipped 02:30 moves forward to 03:30 CEST", event("2025-03-30", "02:30", "", "", "Europe/Berlin"),
         utc(2025, 3, 30, 1, 30), utc(2025, 3, 30, 2, 30), "Europe/Berlin"},
        {"skipped end time moves forward too", event("2025-03-30", "01:00", "", "02:30", "Europe/Berlin"),
         utc(2025, 3, 30, 0, 0), utc(2025, 3, 30, 1, 30), "Europe/Berlin"},
        {"repeated 02:30 is the first occurrence (CEST)", event("2025-10-26", "02:30", "", "", "Europe/Berlin"),
         utc(2025, 10, 26, 0, 30), utc(2025, 10, 26, 1, 30), "Europe/Berlin"},
        {"repeated 01:30 in New York is EDT", event("2025-11-02", "01:30", "", "", "America/New_York"),
         utc(2025, 11, 2, 5, 30), utc(2025, 11, 2, 6, 30), "America/New_York"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ResolvedDateRange range = resolvedDateRange(c.details, pinnedZone(kCurrentZone));
        EXPECT_EQ(range.startDate, c.start);
        EXPECT_EQ(range.endDate, c.end);
        EXPECT_EQ(range.timeZoneId(), c.zone);
        EXPECT_GE(range.endDate - range.startDate, std::chrono::minutes(30));
    }
}

TEST(EventDateResolutionTest, RejectsTextsThatDoNotMatchTheFormExactly)
{
    struct Case {
        const char* name;
        CalendarEventDetails details;
    };
    const Case cases[] = {
        {"empty start date", event("", "10:00", "2025-03-14", "11:00", "Europe/Berlin")},
        {"month 13", event("2025-13-01", "10:00", "", "", "UTC")},
        {"30 February", event("2025-02-30", "10:00", "", "", "UTC")},
        {"hour 25", event("2025-03-14", "25:00", "", "", "UTC")},
        {"minute 60", event("2025-03-14", "10:60", "", "", "UTC")},
        {"AM/PM marker", event("2025-03-14", "9:00 AM", "", "", "UTC")},
        {"2pm", event("2025-03-14", "2pm", "", "", "UTC")},
        {"seconds", event("2025-03-14", "14:30:00", "", "", "UTC")},
        {"other separator", event("2025-03-14", "14.30", "", "", "UTC")},
        {"zone name in the time field", event("2025-03-14", "Europe/Berlin", "", "", "UTC")},
        {"single blank start time is not empty", event("2025-03-14", " ", "", "", "UTC")},
        {"trailing text after the date", event("2025-03-14x", "10:00", "", "", "UTC")},
        {"leading blank before the date", event(" 2025-03-14", "10:00", "", "", "UTC")},
        {"leading blank before the time", event("2025-03-14", " 10:00", "", "", "UTC")},
        {"one-digit month and day", event("2025-3-4", "10:00", "", "", "UTC")},
        {"one-digit hour", event("2025-03-14", "9:05", "", "", "UTC")},
        {"signed year", event("+2025-03-14", "10:00", "", "", "UTC")},
        {"non-ASCII digits", event("٢٠٢٥-03-14", "10:00", "", "", "UTC")},
        {"slashes in the date", event("2025/03/14", "10:00", "", "", "UTC")},
        {"unreadable end time is not defaulted", event("2025-03-14", "10:00", "", "later", "UTC")},
        {"unreadable end date", event("2025-03-14", "10:00", "2025-03-32", "", "UTC")},
        {"trailing text after the end time", event("2025-03-14", "10:00", "", "11:00Z", "UTC")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            resolvedDateRange(c.details, pinnedZone(kCurrentZone));
            ADD_FAILURE() << "resolved";
        } catch (const AppError& error) {
            EXPECT_EQ(error.kind(), AppError::Kind::invalidDates);
        }
    }
}

TEST(EventDateResolutionTest, AsksForTheCurrentZoneAtEachResolution)
{
    const char* answer = "Europe/Paris";
    const CurrentTimeZone current = [&answer] { return timeZoneNamed(answer); };
    const auto details = event("2025-03-14", "10:00", "", "", "");
    EXPECT_EQ(resolvedDateRange(details, current).timeZoneId(), "Europe/Paris");
    answer = "America/Chicago";
    EXPECT_EQ(resolvedDateRange(details, current).timeZoneId(), "America/Chicago");
}

TEST(EventDateResolutionTest, EventDateReadsWallClockTimeInTheGivenZone)
{
    const auto calendar = gregorianCalendar();
    EXPECT_EQ(eventDate("2025-03-14", "10:00", *zone("Europe/Berlin"), *calendar), utc(2025, 3, 14, 9, 0));
    EXPECT_EQ(eventDate("2025-07-01", "00:00", *zone("Australia/Sydney"), *calendar), utc(2025, 6, 30, 14, 0));
    EXPECT_THROW(eventDate("", "10:00", *zone("UTC"), *calendar), AppError);
}

TEST(EventDateResolutionTest, FallbackEndTimeIsTheWallClockOneHourLater)
{
    struct Case {
        Instant start;
        const char* zone;
        const char* expected;
    };
    const Case cases[] = {
        {utc(2025, 3, 14, 9, 0), "Europe/Berlin", "11:00"},
        {utc(2025, 3, 14, 23, 30), "UTC", "00:30"},
        // 01:30 CET plus one hour is 03:30 CEST on the spring-forward night.
        {utc(2025, 3, 30, 0, 30), "Europe/Berlin", "03:30"},
        {utc(2025, 3, 14, 4, 15), "Asia/Kolkata", "10:45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fallbackEndTime(c.start, *zone(c.zone)), c.expected) << c.zone;
    }
}

TEST(EventDateResolutionTest, TimeZoneNamedKnowsOnlyDatabaseZones)
{
    EXPECT_EQ(timeZoneNamed(""), nullptr);
    EXPECT_EQ(timeZoneNamed("Europe/Berln"), nullptr);
    EXPECT_EQ(timeZoneNamed("GMT+5"), nullptr);
    EXPECT_EQ(timeZoneNamed("Etc/Unknown"), nullptr);
    ASSERT_NE(timeZoneNamed("Europe/Berlin"), nullptr);
    EXPECT_EQ((ResolvedDateRange{{}, {}, timeZoneNamed("Europe/Berlin")}.timeZoneId()), "Europe/Berlin");
}

}  // namespace
}  // namespace plumcrest
