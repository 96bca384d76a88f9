#include "extraction/Composition.h"
#include "extraction/LanguageRules.h"
#include "extraction/Lexicon.h"
#include "extraction/ParseContext.h"
#include "extraction/Tokenizer.h"
#include "extraction/ZoneRegion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace plumcrest::extraction {
namespace {

using K = Term::Kind;

TEST(LexiconTest, PicksTheLanguageFromTheWords)
{
    const struct {
        std::string text;
        Language language;
    } cases[] = {
        {"Lunch with the team tomorrow at noon", Language::english},
        {"Treffen am Montag um 10 Uhr mit dem Team", Language::german},
        {"Rendez-vous demain matin avec le client", Language::french},
        {"Nos vemos el lunes por la tarde en la oficina", Language::spanish},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto tokens = tokenize(c.text);
        EXPECT_EQ(Lexicon(tokens).language(), c.language);
    }
}

TEST(LexiconTest, FindsTheLongestPhraseOfTheAskedKind)
{
    const struct {
        std::string text;
        std::size_t token;
        std::optional<K> kind;
        std::size_t next;  // 0: no phrase
        int value;
    } cases[] = {
        // The longest phrase wins over its first word alone.
        {"see you the day after tomorrow", 2, std::nullopt, 6, 2},
        {"see you the day after tomorrow", 2, K::relativeDay, 6, 2},
        // A kind the longest phrase lacks comes from a shorter one: "a" is one, "a quarter past" an offset.
        {"meet at a quarter past 3", 2, K::clockOffset, 5, 15},
        {"meet at a quarter past 3", 2, K::number, 3, 1},
        // Joined parts of one phrase: "aujourd'hui", "a.m.".
        {"rendez-vous aujourd'hui", 3, K::relativeDay, 6, 0},
        {"at 9 a.m. sharp", 2, K::meridiem, 5, 0},
        // Past the end, at a symbol, and a kind the word never has.
        {"tomorrow", 1, std::nullopt, 0, 0},
        {"9, tomorrow", 1, std::nullopt, 0, 0},
        {"tomorrow", 0, K::month, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " @" + std::to_string(c.token));
        const auto tokens = tokenize(c.text);
        const Lexicon lexicon(tokens);
        const TermMatch found = c.kind ? lexicon.match(c.token, *c.kind) : lexicon.match(c.token);
        if (c.next == 0) {
            EXPECT_EQ(found.terms, nullptr);
            continue;
        }
        ASSERT_NE(found.terms, nullptr);
        EXPECT_EQ(found.next, c.next);
        const Term* term = c.kind ? found.find(*c.kind) : &found.terms->front();
        ASSERT_NE(term, nullptr);
        EXPECT_EQ(term->value, c.value);
    }
}

TEST(LexiconTest, TheTextsLanguageKeepsItsMeaningAndEnglishFillsTheGaps)
{
    // "mar" is Tuesday in French and March in English; "pm" is English in a German text.
    const auto french = tokenize("le rendez-vous est mar 5 avec nous");
    const Lexicon frenchLexicon(french);
    ASSERT_EQ(frenchLexicon.language(), Language::french);
    EXPECT_NE(frenchLexicon.match(5, K::weekday).terms, nullptr);
    EXPECT_EQ(frenchLexicon.match(5, K::month).terms, nullptr);

    const auto english = tokenize("the meeting is on Mar 5 with you");
    EXPECT_EQ(Lexicon(english).match(4, K::month).find(K::month)->value, 3);

    const auto german = tokenize("das Treffen ist morgen um 5 pm");
    const Lexicon germanLexicon(german);
    ASSERT_EQ(germanLexicon.language(), Language::german);
    EXPECT_EQ(germanLexicon.match(6, K::meridiem).find(K::meridiem)->value, 1);
}

TEST(LexiconTest, NoParserStartsWhereTheScanSkips)
{
    using Parser = std::optional<Mention> (*)(const ParseContext&, std::size_t);
    const Parser parsers[] = {parseNamedDate, parseNumericDate, parseRelativeOffset, parseRelativeDay, parseWeekday,
                              parseHourRange, parseClockTime, parseDayPart, parseDuration, parseBareYear};
    const std::string texts[] = {
        "the 21st and the 2nd of May, to 3pm, for 2 hours, until the day after tomorrow",
        "am 10. August von 9 bis 17 Uhr, und dann halb 8 abends, in 3 Tagen",
        "le 21 à 10h et demie, de 9h à 17h, la semaine prochaine, il y a 2 jours",
        "el lunes que viene de 9 a 11 y media, hace 2 días, a las tres de la tarde",
        "Planning: the review, the team and the slides; see you there! @ HQ, 3 - 4, +2 days",
        "Dauer: 90 Minuten (45 min), the first of April, Dep 10:00 / Arr 11:55, half six",
    };
    std::size_t skipped = 0;
    for (const std::string& text : texts) {
        const auto tokens = tokenize(text);
        const Lexicon lexicon(tokens);
        const ParseContext context{tokens, lexicon, true};
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (canStartMention(context, i)) {
                continue;
            }
            ++skipped;
            for (Parser parser : parsers) {
                const auto found = parser(context, i);
                EXPECT_FALSE(found && found->last > i) << text << " @" << i << " " << tokens[i].text;
            }
        }
    }
    EXPECT_GT(skipped, 20u);
}

TEST(LexiconTest, ReadsNumericDatesDayFirstOutsideTheUnitedStates)
{
    const struct {
        Language language;
        std::string zone;
        bool dayFirst;
    } cases[] = {
        {Language::english, "Europe/London", true},
        {Language::english, "America/New_York", false},
        {Language::english, "US/Eastern", false},  // an alias
        {Language::english, "Asia/Manila", false},
        {Language::english, "America/Puerto_Rico", false},
        {Language::english, "Etc/UTC", false},     // no country
        {Language::english, "Not/AZone", false},   // unknown ids read as American
        {Language::english, "", false},
        {Language::english, "GMT+02:00", false},
        {Language::german, "America/New_York", true},
        {Language::french, "Not/AZone", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        EXPECT_EQ(readsDayFirst(c.language, c.zone), c.dayFirst);
    }
}

TEST(LexiconTest, TellsTheWordListsOfEachToken)
{
    // "the" is both an article and a name joiner, "la" too; "Dear" counts written capitalised;
    // "streets", "7" and "," belong to no list.
    const auto tokens = tokenize("Dear Anna, every day at the Room 7 in la rue, not streets");
    const Lexicon lexicon(tokens);
    const std::vector<std::pair<std::size_t, std::vector<WordList>>> cases = {
        {0, {WordList::greeting}},
        {1, {}},
        {2, {}},
        {3, {WordList::repeater}},
        {5, {WordList::preposition}},
        {6, {WordList::article, WordList::nameJoiner}},
        {7, {WordList::room}},
        {8, {}},
        {9, {WordList::preposition}},
        {10, {WordList::article, WordList::nameJoiner}},
        {11, {WordList::street}},
        {14, {}},
    };
    constexpr WordList all[] = {WordList::street, WordList::room, WordList::nameJoiner, WordList::article,
                                WordList::preposition, WordList::greeting, WordList::repeater};
    for (const auto& [token, lists] : cases) {
        SCOPED_TRACE(tokens[token].text);
        for (WordList list : all) {
            const bool expected = std::find(lists.begin(), lists.end(), list) != lists.end();
            EXPECT_EQ(lexicon.inList(token, list), expected) << static_cast<int>(list);
        }
    }
    EXPECT_FALSE(lexicon.inList(tokens.size(), WordList::street));
}

TEST(LexiconTest, MarksTheWordsOfZonesWhateverTheTextsLanguage)
{
    // "heure" both starts a zone's name ("heure de l est") and stands before a place; "Paris",
    // "de" and "the" are neither.
    const auto tokens = tokenize("Eastern Time or heure de Paris, Berlin Zeit, hora and Ortszeit; the time");
    const Lexicon lexicon(tokens);
    ASSERT_EQ(lexicon.language(), Language::english);
    const std::vector<std::pair<std::size_t, std::vector<WordList>>> cases = {
        {0, {WordList::zoneNameStart}},
        {1, {WordList::timeAfterPlace}},
        {3, {WordList::zoneNameStart, WordList::timeBeforePlace}},
        {4, {}},
        {5, {}},
        {8, {WordList::timeAfterPlace}},
        {10, {WordList::zoneNameStart, WordList::timeBeforePlace}},
        {12, {WordList::timeAfterPlace, WordList::timeBeforePlace}},
        {14, {}},
        {15, {WordList::timeAfterPlace}},
    };
    constexpr WordList zoneLists[] = {WordList::zoneNameStart, WordList::timeAfterPlace, WordList::timeBeforePlace};
    for (const auto& [token, lists] : cases) {
        SCOPED_TRACE(tokens[token].text);
        for (WordList list : zoneLists) {
            const bool expected = std::find(lists.begin(), lists.end(), list) != lists.end();
            EXPECT_EQ(lexicon.inList(token, list), expected) << static_cast<int>(list);
        }
    }
}

}  // namespace
}  // namespace plumcrest::extraction
