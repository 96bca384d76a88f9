// Any byte sequence gets an answer. (Speed is the benchmark's business; these only must finish.)

#include "ExtractionCases.h"

#include <random>

#include "extraction/CivilDate.h"
#include "model/UnicodeText.h"

namespace plumcrest::extraction::testing {
namespace {

void expectWellFormed(const ExtractionResult& result)
{
    EXPECT_TRUE(isValidUtf8(result.details.title));
    EXPECT_TRUE(isValidUtf8(result.details.description));
    EXPECT_TRUE(isValidUtf8(result.details.location));
    EXPECT_LE(result.details.title.size(), 80u);
    EXPECT_EQ(result.details.startDate.size(), 10u);
}

TEST(RobustnessTest, InvalidUtf8IsReplacedAndTheDateStillFound)
{
    const std::string text = "\xFF\xFE Party \xC3\x28 March 14 \xE2\x82";
    const auto result = extractEvent(text, referenceDate, referenceZone);
    expectWellFormed(result);
    EXPECT_EQ(result.details.startDate, "2026-03-14");
}

TEST(RobustnessTest, HugeAndHostileTextsAnswer)
{
    std::string everyByte;
    for (int round = 0; round < 64; ++round) {
        for (int b = 0; b < 256; ++b) {
            everyByte.push_back(static_cast<char>(b));
        }
    }
    std::string ranges;
    while (ranges.size() < 100000) {
        ranges += "3-4 12/10 2.10.3 at 5 - 11pm-2 ";
    }
    std::string chained;
    while (chained.size() < 200000) {
        chained += "on 1 at the 2 am 3. um 4 le 5 à 6 ";
    }
    const std::string texts[] = {
        chained,
        std::string(1 << 20, ' '),
        std::string(100000, '7'),
        std::string(100000, '\xFF'),
        everyByte,
        ranges,
        std::string(50000, '-') + "3pm",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 12));
        expectWellFormed(extractEvent(text, referenceDate, referenceZone));
    }
}

// Seeded soups of date fragments, separators and stray bytes: every answer is well formed and
// every date text is a real day.
TEST(RobustnessTest, RandomSoupsOfDateFragmentsAnswerWellFormed)
{
    const std::vector<std::string> pieces = {
        "3", "12", "2026", "31", "99", "0", ":", ".", "/", "-", "–", ",", "+", "@", "'", " ", "\n", "pm", "am",
        "a.m.", "h", "Uhr", "at", "um", "à", "a las", "from", "to", "bis", "au", "de", "next", "last", "this",
        "Friday", "vendredi", "Freitag", "viernes", "Sun", "Mar", "May", "March", "mars", "März", "febrero",
        "tomorrow", "morgen", "demain", "mañana", "in", "dans", "en", "days", "Tagen", "jours", "días", "ago",
        "vor", "il y a", "hace", "noon", "midnight", "tonight", "morning", "Abend", "soir", "noche", "the",
        "1st", "th", "er", "UTC", "GMT", "EST", "Europe/Berlin", "Berlin", "time", "Room", "Street", "Subject",
        "Location", "\xFF", "\xC3", "\xE2\x82", "\xF0\x9F\x8E\x89", "\x00", "\t"};
    std::mt19937 random(20260310);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 40);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            text += pieces[pick(random)];
            if (random() % 2 == 0) {
                text += ' ';
            }
        }
        SCOPED_TRACE(text);
        const auto result = extractEvent(text, referenceDate, referenceZone);
        expectWellFormed(result);
        EXPECT_TRUE(CivilDate::parse(result.details.startDate).has_value());
        EXPECT_TRUE(result.details.endDate.empty() || CivilDate::parse(result.details.endDate).has_value());
        for (const std::string* time : {&result.details.startTime, &result.details.endTime}) {
            EXPECT_TRUE(time->empty() || (time->size() == 5 && (*time)[2] == ':' && *time < "24:00")) << *time;
        }
    }
}

TEST(RobustnessTest, BadReferenceValuesStillGiveADate)
{
    const auto result = extractEvent("tomorrow", "not a date", "");
    EXPECT_EQ(result.details.startDate.size(), 10u);
    EXPECT_EQ(result.details.timeZone, "");
}

}  // namespace
}  // namespace plumcrest::extraction::testing
