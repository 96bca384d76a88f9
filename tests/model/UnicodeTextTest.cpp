#include "model/UnicodeText.h"

#include <gtest/gtest.h>

#include <string>

namespace plumcrest {
namespace {

TEST(UnicodeTextTest, TrimsUnicodeWhiteSpaceAndLineBreaksAtBothEnds)
{
    struct Case {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {"  hello \n", "hello"},
        {"\t\r\n", ""},
        {"", ""},
        {"\xC2\xA0no-break\xE2\x80\x83", "no-break"},    // NBSP and EM SPACE
        {"\xE2\x80\xA8line\xC2\x85", "line"},             // LINE SEPARATOR and NEL
        {" inner  space ", "inner  space"},
        {"\xE3\x80\x80\xE4\xBC\x9A\xE8\xAD\xB0", "\xE4\xBC\x9A\xE8\xAD\xB0"},  // ideographic space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trimmed(c.input), c.expected) << c.input;
    }
}

TEST(UnicodeTextTest, InvalidBytesStopTrimmingAndFailValidation)
{
    EXPECT_EQ(trimmed(" \xFF "), "\xFF");
    EXPECT_FALSE(isValidUtf8("a\xC3"));
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));  // an encoded surrogate
    EXPECT_TRUE(isValidUtf8("Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x8E\x89"));
    // A fault or a character at every place among runs of ASCII.
    for (std::size_t at = 0; at < 20; ++at) {
        const std::string before(at, 'a');
        const std::string after(20 - at, 'b');
        EXPECT_TRUE(isValidUtf8(before + "\xC3\xBC" + after)) << at;
        EXPECT_TRUE(isValidUtf8(before + "\xF0\x9F\x8E\x89" + after)) << at;
        EXPECT_FALSE(isValidUtf8(before + "\xC3" + after)) << at;
        EXPECT_FALSE(isValidUtf8(before + "\x80" + after)) << at;
        EXPECT_FALSE(isValidUtf8(before + "\xFF")) << at;
    }
}

TEST(UnicodeTextTest, CountsCodePointsWhateverTheirLength)
{
    const struct {
        std::string_view text;
        std::size_t count;
    } cases[] = {
        {"", 0}, {"Lunch", 5}, {"caf\xC3\xA9", 4}, {"\xE2\x82\xAC 5", 3}, {"\xF0\x9F\x93\x85\xF0\x9F\x93\x85", 2},
        {"e\xCC\x81", 2},  // e and a combining accent: two code points, one letter on screen
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codePointCount(c.text), c.count) << c.text;
    }
}

}  // namespace
}  // namespace plumcrest
