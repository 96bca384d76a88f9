// Texts full of numbers that are not dates or times.

#include "ExtractionCases.h"

namespace plumcrest::extraction::testing {
namespace {

TEST(NegativeCorpusTest, NumbersThatAreNotDatesYieldNoDateAndANotice)
{
    const char* texts[] = {
        "Upgrade to version 2.10.3 now",
        "Release 1.2.3.4 is out",
        "Call me on 030-1234-5678",
        "Phone: +49 30 1234567",
        "It costs $12.50",
        "Preis: 12,50 €",
        "It weighs at 6.5 kilograms",
        "The final score was 3-4",
        "ISBN 978-3-16-148410-0",
        "We sold 2019 units",
        "Chapter 11 and 12",
        "Es waren 3 Personen da",
        "Beim 3. Versuch klappte es",
        "Python 3.11 and iOS 17.4",
        "Order #12345 ships in 2 boxes",
        "il y a 2 heures",
        "vor 5 Minuten",
        "in 10 minutes",
        "The meeting lasts 2 hours",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto result = extractEvent(text, referenceDate, referenceZone);
        EXPECT_EQ(result.details.startDate, referenceDate);
        EXPECT_EQ(result.details.startTime, "");
        EXPECT_EQ(result.details.endDate, "");
        EXPECT_EQ(result.details.endTime, "");
        EXPECT_TRUE(result.notice.has_value());
    }
}

TEST(NegativeCorpusTest, WordsThatLookLikeDateWordsStayWords)
{
    const char* texts[] = {
        "We may want to march on",
        "You may 5 times try",
        "La deadline est importante",
        "So machen wir das",
        "Do it now",
        "At one point we met",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto result = extractEvent(text, referenceDate, referenceZone);
        EXPECT_EQ(result.details.startTime, "");
        EXPECT_TRUE(result.notice.has_value());
        EXPECT_EQ(result.details.timeZone, referenceZone);
    }
}

}  // namespace
}  // namespace plumcrest::extraction::testing
