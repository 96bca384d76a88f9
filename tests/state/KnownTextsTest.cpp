#include "state/KnownTexts.h"

#include "model/AppError.h"
#include "services/CalendarLinks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace plumcrest {
namespace {

bool known(const std::string& text)
{
    const auto all = KnownTexts::all();
    return std::find(all.begin(), all.end(), text) != all.end();
}

TEST(KnownTextsTest, EveryTextOfTheQtFreeCodeIsOnTheList)
{
    for (const AppError& error : {AppError::missingSelection(), AppError::clipboardAccess(),
                                  AppError::calendarPermissionDenied(), AppError::invalidDates()}) {
        EXPECT_TRUE(known(error.errorDescription())) << error.errorDescription();
    }
    const CalendarEventDetails details{"Lunch", "", "", "2025-03-14", "", "12:30", "", "Europe/Berlin"};
    for (const CalendarDestinationLink& link : calendarLinks(details)) {
        EXPECT_TRUE(link.id == "outlook" || known(link.title)) << link.title;
        EXPECT_TRUE(known(link.subtitle)) << link.subtitle;
    }
}

TEST(KnownTextsTest, UnknownTextsPassUnchangedAndKnownOnesKeepTheirEnglishUnderTheCLocale)
{
    EXPECT_EQ(KnownTexts::translated("Daily conversion limit reached."), "Daily conversion limit reached.");
    EXPECT_EQ(KnownTexts::translated(""), "");
    EXPECT_EQ(KnownTexts::translated("This date is in the past."), "This date is in the past.");
}

}  // namespace
}  // namespace plumcrest
