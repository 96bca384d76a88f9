#include "extraction/EventExtractor.h"

#include "extraction/Notices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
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

TEST(EventExtractorTest, ATextWithoutADayGetsTheReferenceDayAndSaysSo)
{
    const struct {
        const char* text;
        const char* startTime;
    } cases[] = {
        {"Bring the slides", ""},
        {"Standup at 9:30 in Room 4", "09:30"},
        {"Kurzes Telefonat um 15 Uhr", "15:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = extractEvent(c.text, "2026-03-10", "Europe/Berlin");
        EXPECT_EQ(result.details.startDate, "2026-03-10");
        EXPECT_EQ(result.details.startTime, c.startTime);
        EXPECT_EQ(result.notice, std::string(notices::kNoDate));
    }
}

TEST(EventExtractorTest, AStatedDayInThePastIsKeptAndFlagged)
{
    const struct {
        const char* text;
        const char* startDate;
        std::optional<std::string_view> notice;
    } cases[] = {
        {"Sprint review on 3 March 2026 at 10:00", "2026-03-03", notices::kPastDate},
        {"Presidents' Day is Monday, February 16", "2026-02-16", notices::kPastDate},
        {"Retro was yesterday at 4pm", "2026-03-09", notices::kPastDate},
        {"Sprint review on 17 March 2026 at 10:00", "2026-03-17", std::nullopt},
        {"Sprint review today at 10:00", "2026-03-10", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = extractEvent(c.text, "2026-03-10", "Europe/Berlin");
        EXPECT_EQ(result.details.startDate, c.startDate);
        EXPECT_EQ(result.notice, c.notice ? std::optional<std::string>(*c.notice) : std::nullopt);
    }
}

TEST(EventExtractorTest, AnEarlierMentionCountedBackLeavesTheEventToALaterOne)
{
    const struct {
        const char* text;
        const char* startDate;
        const char* startTime;
    } cases[] = {
        {"As discussed in last week's meeting, the review is on Thursday, March 12 from 2pm to 4pm.", "2026-03-12",
         "14:00"},
        {"Yesterday we agreed: the demo moves to Friday at 11.", "2026-03-13", "11:00"},
        {"Wie vor drei Tagen besprochen, treffen wir uns morgen um 9 Uhr.", "2026-03-11", "09:00"},
        // Nothing later: what was counted back stays the event.
        {"Retro was last Friday at 4pm", "2026-03-06", "16:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = extractEvent(c.text, "2026-03-10", "Europe/Berlin");
        EXPECT_EQ(result.details.startDate, c.startDate);
        EXPECT_EQ(result.details.startTime, c.startTime);
    }
}

TEST(EventExtractorTest, EveryNoticeIsOneOfTheKnownTexts)
{
    const char* texts[] = {"", "Bring the slides", "Call on 4/5/2026", "Meeting 4/5/2026", "Lunch 2 March 2020",
                           "Um 15 Uhr", "tomorrow at 3pm", "version 2.10.3", "il y a 3 jours"};
    for (const char* zone : {"Europe/Berlin", "America/New_York"}) {
        for (const char* text : texts) {
            const auto notice = extractEvent(text, "2026-03-10", zone).notice;
            if (notice) {
                EXPECT_NE(std::find(notices::kAll.begin(), notices::kAll.end(), *notice), notices::kAll.end())
                    << text << ": " << *notice;
            }
        }
    }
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
