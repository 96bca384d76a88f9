#include "state/TranslatedText.h"

#include "extraction/Notices.h"
#include "model/AppError.h"
#include "server/BackendService.h"
#include "services/CalendarLinks.h"
#include "support/ScopedTranslation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plumcrest {
namespace {

// A text of each kind that Qt-free code hands the user, taken from where it is made.
std::vector<std::string> markedTexts()
{
    const CalendarEventDetails details{"Lunch", "", "", "2025-03-14", "", "12:30", "", "Europe/Berlin"};
    const auto links = calendarLinks(details);
    return {AppError::missingSelection().errorDescription(),
            AppError::clipboardAccess().errorDescription(),
            std::string(AppError::kUnexplainedFailure),
            std::string(extraction::notices::kAmbiguousOrder),
            std::string(server::answers::kRateLimited),
            std::string(server::answers::kUnregistered),
            links.front().title,
            links.front().subtitle,
            links.back().subtitle};
}

TEST(TranslatedTextTest, MarkedTextsComeInTheUsersLanguage)
{
    for (const char* language : {"de", "fr", "es"}) {
        const testing::ScopedTranslation translation(QString::fromLatin1(language));
        ASSERT_TRUE(translation.loaded()) << language;
        for (const std::string& text : markedTexts()) {
            const QString shown = translatedText(text);
            EXPECT_FALSE(shown.isEmpty()) << language << ": " << text;
            EXPECT_NE(shown.toStdString(), text) << language << ": " << text;
        }
    }
}

TEST(TranslatedTextTest, OtherTextsAndTheEnglishOfMarkedOnesPassUnchanged)
{
    for (const std::string& text : markedTexts()) {
        EXPECT_EQ(translatedText(text).toStdString(), text);
    }
    const testing::ScopedTranslation german(QStringLiteral("de"));
    for (const std::string text : {"Daily conversion limit reached.", "", "Outlook"}) {
        EXPECT_EQ(translatedText(text).toStdString(), text);
    }
}

}  // namespace
}  // namespace plumcrest
