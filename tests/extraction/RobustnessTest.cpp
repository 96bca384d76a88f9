// Any byte sequence gets an answer. (Speed is the benchmark's business; these only must finish.)

#include "ExtractionCases.h"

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
    const std::string texts[] = {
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

TEST(RobustnessTest, BadReferenceValuesStillGiveADate)
{
    const auto result = extractEvent("tomorrow", "not a date", "");
    EXPECT_EQ(result.details.startDate.size(), 10u);
    EXPECT_EQ(result.details.timeZone, "");
}

}  // namespace
}  // namespace plumcrest::extraction::testing
