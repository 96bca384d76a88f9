#include "state/KnownTexts.h"

#include "extraction/Notices.h"
#include "model/AppError.h"
#include "server/BackendService.h"
#include "services/CalendarLinks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace plumcrest {
namespace {

// What the Qt-free code can hand the user, gathered from where each text is made.
std::set<std::string> textsOfTheQtFreeCode()
{
    std::set<std::string> texts;
    for (const AppError& error : {AppError::missingSelection(), AppError::clipboardAccess(),
                                  AppError::calendarPermissionDenied(), AppError::invalidDates()}) {
        texts.insert(error.errorDescription());
    }
    texts.insert(extraction::notices::kAll.begin(), extraction::notices::kAll.end());
    texts.insert(server::answers::kAll.begin(), server::answers::kAll.end());
    const CalendarEventDetails details{"Lunch", "", "", "2025-03-14", "", "12:30", "", "Europe/Berlin"};
    for (const CalendarDestinationLink& link : calendarLinks(details, fixedTimeZone("Europe/Berlin"))) {
        // Outlook is a product's name, the same in every language.
        if (link.id != "outlook") {
            texts.insert(link.title);
        }
        texts.insert(link.subtitle);
    }
    // The calendar access statuses and the fallback for a failure without a text of its own.
    texts.insert({"Not requested", "Allowed", "Denied", "Unknown", "The operation could not be completed."});
    return texts;
}

TEST(KnownTextsTest, TheListHoldsEveryTextOfTheQtFreeCodeAndNothingElse)
{
    const auto all = KnownTexts::all();
    const std::set<std::string> listed(all.begin(), all.end());
    const std::set<std::string> made = textsOfTheQtFreeCode();
    for (const std::string& text : made) {
        EXPECT_TRUE(listed.count(text)) << "not on the list: " << text;
    }
    for (const std::string& text : listed) {
        EXPECT_TRUE(made.count(text)) << "no longer made by any code: " << text;
    }
    EXPECT_EQ(listed.size(), all.size()) << "a text is listed twice";
}

TEST(KnownTextsTest, UnknownTextsPassUnchangedAndKnownOnesKeepTheirEnglishUnderTheCLocale)
{
    EXPECT_EQ(KnownTexts::translated("Daily conversion limit reached."), "Daily conversion limit reached.");
    EXPECT_EQ(KnownTexts::translated(""), "");
    EXPECT_EQ(KnownTexts::translated("This date is in the past."), "This date is in the past.");
}

}  // namespace
}  // namespace plumcrest
