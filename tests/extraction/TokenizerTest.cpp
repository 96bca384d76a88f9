#include "extraction/Tokenizer.h"

#include <gtest/gtest.h>

namespace plumcrest::extraction {
namespace {

TEST(TokenizerTest, SplitsWordsDigitsAndSymbolsAndFoldsCaseAndAccents)
{
    const auto tokens = tokenize("Août 15SEP, 8h10 Straße");
    std::vector<std::string> texts;
    for (const Token& token : tokens) {
        texts.emplace_back(token.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"aout", "15", "sep", ",", "8", "h", "10", "strasse"}));
    EXPECT_TRUE(tokens[0].capitalized);
    EXPECT_TRUE(tokens[1].isNumber());
    EXPECT_EQ(tokens[1].value, 15);
    EXPECT_FALSE(tokens[2].spaceBefore);
    EXPECT_TRUE(tokens[4].spaceBefore);
}

TEST(TokenizerTest, KeepsByteOffsetsAndLineBreaks)
{
    const std::string text = "Café\n  at 9";
    const auto tokens = tokenize(text);
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(text.substr(tokens[0].begin, tokens[0].end - tokens[0].begin), "Café");
    EXPECT_TRUE(tokens[1].lineBreakBefore);
    EXPECT_FALSE(tokens[2].lineBreakBefore);
}

TEST(TokenizerTest, TurnsInvalidBytesIntoReplacementSymbolsAndCapsLongDigitRuns)
{
    const auto tokens = tokenize(std::string("\xFF\xC3(") + std::string(30, '7'));
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[0].text, "\xEF\xBF\xBD");
    EXPECT_EQ(tokens[1].text, "\xEF\xBF\xBD");
    EXPECT_EQ(tokens[3].digits(), 30u);
    EXPECT_EQ(tokens[3].value, -1);
}

// Long words are read several bytes at a time: a word's end, an accent, a capital or a symbol at
// any place within or after such a step still ends or continues the word where it should.
TEST(TokenizerTest, ReadsWordsOfAnyLengthWhateverFollowsThem)
{
    struct Case {
        std::string text;
        std::vector<std::string> words;
        std::size_t firstEnd;  // byte offset where the first word ends
        bool upperCase;
    };
    const std::vector<Case> cases = {
        {"Donaudampfschifffahrt", {"donaudampfschifffahrt"}, 21, false},
        {"abcdefgh", {"abcdefgh"}, 8, false},
        {"abcdefg[h", {"abcdefg", "[", "h"}, 7, false},
        {"ABCDEFGHIJ@kl", {"abcdefghij", "@", "kl"}, 10, true},
        {"Kapit\xC3\xA4nsm\xC3\xBCtzentr\xC3\xA4ger", {"kapitansmutzentrager"}, 23, false},
        {"Generalversammlung\xC3\xA9", {"generalversammlunge"}, 20, false},
        {"zyxwvuts`{zyxwvut", {"zyxwvuts", "`", "{", "zyxwvut"}, 8, false},
        {"ABCDEFGH\x80", {"abcdefgh", "\xEF\xBF\xBD"}, 8, true},
        {"meetingroom 12", {"meetingroom", "12"}, 11, false},
    };
    for (const Case& c : cases) {
        const auto tokens = tokenize(c.text);
        std::vector<std::string> texts;
        for (const Token& token : tokens) {
            texts.emplace_back(token.text);
        }
        EXPECT_EQ(texts, c.words) << c.text;
        ASSERT_FALSE(tokens.empty());
        EXPECT_EQ(tokens[0].end, c.firstEnd) << c.text;
        EXPECT_EQ(tokens[0].upperCase, c.upperCase) << c.text;
    }
}

TEST(TokenizerTest, StopsAtTheTokenLimit)
{
    EXPECT_EQ(tokenize("a b c d e f", 4).size(), 4u);
}

}  // namespace
}  // namespace plumcrest::extraction
