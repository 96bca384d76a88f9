#include "extraction/Composition.h"

#include "extraction/Refiners.h"

#include <cstdint>
#include <initializer_list>

namespace plumcrest::extraction {

namespace {

using Parser = std::optional<Mention> (*)(const ParseContext&, std::size_t);
using K = Term::Kind;

constexpr std::uint64_t kindsOf(std::initializer_list<K> kinds)
{
    std::uint64_t bits = 0;
    for (K kind : kinds) {
        bits |= Lexicon::kindBit(kind);
    }
    return bits;
}

// A parser and the tokens it can start from: words of these kinds, numbers, one symbol. The scan
// asks a parser only where it can start, as the parser would refuse anywhere else.
struct ParserStart {
    Parser parse;
    std::uint64_t kinds;
    bool number;
    char symbol;

    bool mayStartAt(const Token& token, std::uint64_t tokenKinds) const
    {
        return (tokenKinds & kinds) != 0 || (number && token.isNumber()) || (symbol != 0 && token.isSymbol(symbol));
    }
};

// Earlier parsers win ties, so the more specific reading comes first.
constexpr ParserStart parsers[] = {
    // "Tuesday, 10 January 2013", "Aug 10 - 22"
    {parseNamedDate, kindsOf({K::weekday, K::month, K::dayWord, K::monthPart}), true, 0},
    // "2015-05-25", "8/10/2012", "30.12.16"
    {parseNumericDate, 0, true, 0},
    // "in 3 days", "2 days after tomorrow", "+2 months"
    {parseRelativeOffset, kindsOf({K::within, K::after, K::ago, K::number}), true, '+'},
    // "today", "the day after tomorrow", "ce soir"
    {parseRelativeDay, kindsOf({K::relativeDay}), false, 0},
    // "next Friday", "vendredi prochain", "la semaine prochaine"
    {parseWeekday, kindsOf({K::weekday, K::unit, K::next, K::last, K::thisOne}), false, 0},
    // "from 9 to 5"
    {parseHourRange, kindsOf({K::opener}), false, 0},
    // "3:30 p.m.", "15h30", "17 Uhr", "noon", "at 8", "half past 3"
    {parseClockTime, kindsOf({K::noon, K::midnight, K::at, K::number, K::clockOffset}), true, 0},
    // "morning", "abends"
    {parseDayPart, kindsOf({K::dayPart}), false, 0},
    // "(45 min)", "Dauer: 90 Minuten", "for 2 hours"
    {parseDuration, kindsOf({K::durationLabel, K::lasting}), false, '('},
    // "2023", only as material for the refiners
    {parseBareYear, 0, true, 0},
};

// The kinds of word some parser starts from: a weekday or month name, a number word or unit, a
// day written as a word, a relative day or part of the day, or one of the words before them
// ("next", "in", "at", "from", "half past").
constexpr std::uint64_t startingKinds = [] {
    std::uint64_t kinds = 0;
    for (const ParserStart& parser : parsers) {
        kinds |= parser.kinds;
    }
    return kinds;
}();

// Whether any parser can start at token i: at a word of no starting kind ("the", "and") and at a
// symbol other than "+" and "(", none can.
inline bool mayStartAt(const ParseContext& context, std::size_t i)
{
    const Token& token = context.tokens[i];
    if (token.isWord()) {
        return (context.lexicon.kindsAt(i) & startingKinds) != 0;
    }
    for (const ParserStart& parser : parsers) {
        if (parser.mayStartAt(token, 0)) {
            return true;
        }
    }
    return false;
}

// Enough for any real text; a hostile one cannot make the refiners' lists grow without bound.
constexpr std::size_t maxMentions = 4096;

}  // namespace

bool canStartMention(const ParseContext& context, std::size_t i)
{
    return mayStartAt(context, i);
}

std::vector<Mention> findMentions(const ParseContext& context)
{
    std::vector<Mention> mentions;
    // Enough for nearly every text, so the list is allocated once.
    mentions.reserve(8);
    // Made once: constructing an empty optional clears its whole storage, at every start token.
    std::optional<Mention> best;
    std::size_t i = 0;
    while (i < context.size() && mentions.size() < maxMentions) {
        if (!mayStartAt(context, i)) {
            ++i;
            continue;
        }
        best.reset();
        const Token& token = context.tokens[i];
        const std::uint64_t kinds = context.lexicon.kindsAt(i);
        for (const ParserStart& parser : parsers) {
            if (!parser.mayStartAt(token, kinds)) {
                continue;
            }
            auto found = parser.parse(context, i);
            if (found && found->last > i && (!best || found->last > best->last)) {
                best = std::move(found);
            }
        }
        if (best) {
            i = best->last;
            mentions.push_back(std::move(*best));
        } else {
            ++i;
        }
    }
    mergeAdjacent(context, mentions);
    buildRanges(context, mentions);
    mergeAdjacent(context, mentions);
    joinJourneys(context, mentions);
    attachDurations(context, mentions);
    return mentions;
}

}  // namespace plumcrest::extraction
