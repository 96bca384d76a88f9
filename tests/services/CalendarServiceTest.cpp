#include "services/CalendarService.h"

#include "model/AppError.h"
#include "model/PlatformFailure.h"
#include "platform/fake/FakeCalendarStore.h"
#include "platform/fake/FakeWorkspace.h"
#include "support/RunTask.h"

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

using testing::runTask;

class CalendarServiceTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeCalendarStore> calendar = std::make_shared<FakeCalendarStore>();
    std::shared_ptr<FakeWorkspace> workspace = std::make_shared<FakeWorkspace>();
    CalendarService calendarService{{calendar, workspace, fixedTimeZone("America/New_York")}};
};

TEST_F(CalendarServiceTest, PermissionRequestAndStatusWords)
{
    struct Case {
        CalendarAccess status;
        bool promptAnswer;
        bool granted;
        int prompts;
        const char* after;
    };
    const Case cases[] = {
        {CalendarAccess::notAsked, true, true, 1, "Allowed"},
        {CalendarAccess::notAsked, false, false, 1, "Denied"},
        {CalendarAccess::denied, true, false, 0, "Denied"},
        {CalendarAccess::allowed, false, true, 0, "Allowed"},
    };
    for (const auto& c : cases) {
        calendar->status = c.status;
        calendar->promptAnswer = c.promptAnswer;
        calendar->promptCount = 0;
        const auto status = static_cast<int>(c.status);
        EXPECT_EQ(runTask(calendarService.requestCalendarPermissionIfNeeded()), c.granted) << status;
        EXPECT_EQ(calendar->promptCount, c.prompts) << status;
        EXPECT_EQ(calendarService.calendarPermissionStatusText(), c.after) << status;
    }
    calendar->status = CalendarAccess::notAsked;
    EXPECT_EQ(CalendarService({calendar, workspace, fixedTimeZone("UTC")}).calendarPermissionStatusText(),
              "Not requested");
    calendar->status = static_cast<CalendarAccess>(9);
    EXPECT_EQ(calendarService.calendarPermissionStatusText(), "Unknown");

    calendar->requestError = "The calendar service is not running.";
    try {
        runTask(calendarService.requestCalendarPermissionIfNeeded());
        FAIL() << "the failed request passed";
    } catch (const PlatformFailure& failure) {
        EXPECT_EQ(failure.description(), "The calendar service is not running.");
    }
}

CalendarEventDetails berlinLunch()
{
    return {"Lunch", "", "", "2025-03-14", "", "12:30", "", "Europe/Berlin"};
}

TEST_F(CalendarServiceTest, FirstSaveAsksThenWritesTheEventInItsOwnZone)
{
    runTask(calendarService.saveToCalendar(berlinLunch()));
    EXPECT_EQ(calendar->promptCount, 1);
    EXPECT_EQ(calendarService.calendarPermissionStatusText(), "Allowed");
    ASSERT_EQ(calendar->saved.size(), 1u);
    const CalendarEvent& event = calendar->saved[0];
    EXPECT_EQ(event.calendar, "Calendar");
    EXPECT_EQ(event.title, "Lunch");
    EXPECT_EQ(event.location, "");
    EXPECT_EQ(event.notes, "");
    EXPECT_EQ(event.timeZone, "Europe/Berlin");
    EXPECT_EQ(event.startDate, 1741951800000.0);  // 11:30 UTC
    EXPECT_EQ(event.endDate, 1741955400000.0);

    calendar->status = CalendarAccess::allowed;
    runTask(calendarService.saveToCalendar(berlinLunch()));
    EXPECT_EQ(calendar->saved.size(), 2u);
    EXPECT_EQ(calendar->requestCount, 2);
}

TEST_F(CalendarServiceTest, SaveFailuresInTheirOrder)
{
    auto noDate = berlinLunch();
    noDate.startDate = "";
    struct Case {
        CalendarAccess status;
        CalendarEventDetails details;
        std::optional<std::string> saveError;
        AppError::Kind expected;
    };
    const Case appErrors[] = {
        {CalendarAccess::denied, berlinLunch(), std::nullopt, AppError::Kind::calendarPermissionDenied},
        {CalendarAccess::denied, noDate, std::nullopt, AppError::Kind::calendarPermissionDenied},
        {CalendarAccess::allowed, noDate, std::nullopt, AppError::Kind::invalidDates},
    };
    for (const auto& c : appErrors) {
        calendar->status = c.status;
        try {
            runTask(calendarService.saveToCalendar(c.details));
            ADD_FAILURE() << "saved with status " << static_cast<int>(c.status);
        } catch (const AppError& error) {
            EXPECT_EQ(error.kind(), c.expected);
        }
    }
    calendar->status = CalendarAccess::allowed;
    calendar->saveError = "No calendar accepts new events.";
    EXPECT_THROW(runTask(calendarService.saveToCalendar(berlinLunch())), PlatformFailure);
    EXPECT_TRUE(calendar->saved.empty());
}

TEST_F(CalendarServiceTest, LinksReadAnEventWithoutZoneInTheCurrentZone)
{
    auto noZone = berlinLunch();
    noZone.timeZone = "";
    const auto links = calendarService.calendarLinks(noZone);
    ASSERT_EQ(links.size(), 4u);
    EXPECT_EQ(calendarService.resolvedDateRange(noZone).timeZoneId(), "America/New_York");
    EXPECT_NE(links[1].url->find("ctz=America%2FNew_York"), std::string::npos) << *links[1].url;
}

}  // namespace
}  // namespace plumcrest
