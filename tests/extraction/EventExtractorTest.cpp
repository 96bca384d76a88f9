#include "extraction/EventExtractor.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace plumcrest::extraction {
namespace {

TEST(EventExtractorTest, FillsTheRecordAndKeepsTheTrimmedTextAsDescription)
{
    const auto result = extractEvent("  Lunch with Anna tomorrow at 1pm at Café Luna \n", "2026-03-10", "Europe/Berlin");
    const CalendarEventDetails& d = result.details;
    EXPECT_EQ(d.title, "Lunch with Anna");
    EXPECT_EQ(d.description, "Lunch with Anna tomorrow at 1pm at Café Luna");
    EXPECT_EQ(d.location, "Café Luna");
    EXPECT_EQ(d.startDate, "2026-03-11");
    EXPECT_EQ(d.startTime, "13:00");
    EXPECT_EQ(d.endDate, "");
    EXPECT_EQ(d.endTime, "");
    EXPECT_EQ(d.timeZone, "Europe/Berlin");
    EXPECT_FALSE(result.notice.has_value());
}

TEST(EventExtractorTest, NoDateOrTimeGivesTheReferenceDayAndANotice)
{
    const auto result = extractEvent("Bring the slides", "2026-03-10", "Europe/Berlin");
    EXPECT_EQ(result.details.startDate, "2026-03-10");
    EXPECT_EQ(result.details.startTime, "");
    EXPECT_EQ(result.details.title, "Bring the slides");
    ASSERT_TRUE(result.notice.has_value());
    EXPECT_FALSE(result.notice->empty());
}

TEST(EventExtractorTest, EmptyTextGivesAnEmptyTitleAndTheReferenceDay)
{
    const auto result = extractEvent(" \n\t ", "2026-03-10", "America/New_York");
    EXPECT_EQ(result.details.title, "");
    EXPECT_EQ(result.details.description, "");
    EXPECT_EQ(result.details.startDate, "2026-03-10");
    EXPECT_EQ(result.details.timeZone, "America/New_York");
    EXPECT_TRUE(result.notice.has_value());
}

TEST(EventExtractorTest, SameAnswersFromManyThreadsAsFromOne)
{
    const std::vector<std::string> texts = {"Lunch tomorrow at 1pm", "Réunion vendredi prochain à 15h",
                                            "Treffen am 14. März um 9 Uhr", "Cena el sábado a las 21:00",
                                            "3-4pm Room 4", "version 2.10.3"};
    std::vector<CalendarEventDetails> expected;
    for (const auto& text : texts) {
        expected.push_back(extractEvent(text, "2026-03-10", "UTC").details);
    }
    std::vector<std::thread> threads;
    std::vector<int> mismatches(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    if (!(extractEvent(texts[i], "2026-03-10", "UTC").details == expected[i])) {
                        ++mismatches[static_cast<std::size_t>(t)];
                    }
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(mismatches, std::vector<int>(8, 0));
}

}  // namespace
}  // namespace plumcrest::extraction
