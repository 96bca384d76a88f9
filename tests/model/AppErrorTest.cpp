#include "model/AppError.h"

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

TEST(AppErrorTest, ApiErrorCarriesItsMessageUnchangedEvenWhenEmpty)
{
    EXPECT_EQ(AppError::apiError("Server down").errorDescription(), "Server down");
    EXPECT_EQ(AppError::apiError("").errorDescription(), "");
    EXPECT_STREQ(AppError::apiError("x").what(), "x");
}

TEST(AppErrorTest, GroupsSplitSelectionAndCalendarFailures)
{
    struct Case {
        AppError error;
        bool selection;
        bool calendar;
    };
    const Case cases[] = {
        {AppError::apiError("m"), false, false},       {AppError::missingSelection(), true, false},
        {AppError::clipboardAccess(), true, false},    {AppError::calendarPermissionDenied(), false, true},
        {AppError::invalidDates(), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.isSelectionGroup(), c.selection) << c.error.errorDescription();
        EXPECT_EQ(c.error.isCalendarGroup(), c.calendar) << c.error.errorDescription();
    }
    EXPECT_EQ(AppError::invalidDates().errorDescription(), "The converted event is missing a valid start date.");
}

}  // namespace
}  // namespace plumcrest
