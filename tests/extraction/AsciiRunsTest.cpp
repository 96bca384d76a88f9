#include "extraction/AsciiRuns.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace plumcrest::extraction {
namespace {

using Bytes = std::array<std::uint8_t, 16>;

Bytes bytesOf(std::string_view text)
{
    Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size() && i < text.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(text[i]);
    }
    return bytes;
}

// The fast step and its portable twin agree on the run and on the bytes they write for it.
void expectTwinsAgree(const Bytes& in, const std::string& label)
{
    SCOPED_TRACE(label);
    std::array<char, 16> fast{};
    std::array<char, 16> portable{};

    const LetterRun wide = letterRun16(in.data(), fast.data());
    const LetterRun plain = letterRun16Portable(in.data(), portable.data());
    ASSERT_EQ(wide.letters, plain.letters);
    EXPECT_EQ(wide.capitals, plain.capitals);
    EXPECT_EQ(std::string(fast.data(), wide.letters), std::string(portable.data(), plain.letters));

    const int eight = letterRun8(in.data(), fast.data());
    ASSERT_EQ(eight, letterRun8Portable(in.data(), portable.data()));
    EXPECT_EQ(std::string(fast.data(), eight), std::string(portable.data(), eight));

    const int digits = digitRun16(in.data(), fast.data());
    ASSERT_EQ(digits, digitRun16Portable(in.data(), portable.data()));
    EXPECT_EQ(std::string(fast.data(), digits), std::string(portable.data(), digits));
}

TEST(AsciiRunsTest, TheFastStepsReadWhatTheirPortableTwinsRead)
{
    struct Case {
        std::string_view text;
        int letters;
        bool capitals;
        int digits;
    };
    // The bytes around the letters' and digits' ranges ('@' '[' '`' '{' '/' ':'), bytes outside
    // ASCII whose low bits look like a letter's, runs of every length up to the full width.
    const Case cases[] = {
        {"Meeting tomorrow", 7, false, 0},
        {"BOARDINGPASSFRAU", 16, true, 0},
        {"abcdefghijklmnop", 16, false, 0},
        {"ABC@def", 3, true, 0},
        {"XYZ[abc", 3, true, 0},
        {"abc`def", 3, false, 0},
        {"xyz{abc", 3, false, 0},
        {"Caf\xC3\xA9 au lait", 3, false, 0},
        {"\xC1\xC2\xDA", 0, true, 0},
        {"2026-01-15 10:00", 0, true, 4},
        {"0123456789012345", 0, true, 16},
        {"09/10", 0, true, 2},
        {"9:30", 0, true, 1},
        {"", 0, true, 0},
        {"USA today", 3, true, 0},
    };
    for (const Case& c : cases) {
        const Bytes in = bytesOf(c.text);
        expectTwinsAgree(in, std::string(c.text));
        std::array<char, 16> out{};
        const LetterRun run = letterRun16Portable(in.data(), out.data());
        EXPECT_EQ(run.letters, c.letters) << c.text;
        EXPECT_EQ(run.capitals, c.capitals) << c.text;
        EXPECT_EQ(digitRun16Portable(in.data(), out.data()), c.digits) << c.text;
    }
}

TEST(AsciiRunsTest, EveryByteAtEveryPlaceEndsARunAlikeInBothTwins)
{
    for (std::string_view base : {"abcdefghijklmnop", "ABCDEFGHIJKLMNOP", "0123456789012345"}) {
        for (int value = 0; value < 256; ++value) {
            for (std::size_t at = 0; at < 16; ++at) {
                Bytes in = bytesOf(base);
                in[at] = static_cast<std::uint8_t>(value);
                expectTwinsAgree(in, std::string(base) + " byte " + std::to_string(value) + " at " + std::to_string(at));
            }
        }
    }
}

}  // namespace
}  // namespace plumcrest::extraction
