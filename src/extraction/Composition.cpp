#include "extraction/Composition.h"

#include "extraction/Refiners.h"

#include <cstdint>

namespace plumcrest::extraction {

namespace {

using Parser = std::optional<Mention> (*)(const ParseContext&, std::size_t);

// Earlier parsers win ties, so the more specific reading comes first.
constexpr Parser parsers[] = {
    parseNamedDate,      // "Tuesday, 10 January 2013", "Aug 10 - 22"
    parseNumericDate,    // "2015-05-25", "8/10/2012", "30.12.16"
    parseRelativeOffset, // "in 3 days", "2 days after tomorrow"
    parseRelativeDay,    // "today", "the day after tomorrow", "ce soir"
    parseWeekday,        // "next Friday", "vendredi prochain"
    parseHourRange,      // "from 9 to 5"
    parseClockTime,      // "3:30 p.m.", "15h30", "17 Uhr", "noon", "at 8"
    parseDayPart,        // "morning", "abends"
    parseDuration,       // "(45 min)", "Dauer: 90 Minuten", "for 2 hours"
    parseBareYear,       // "2023", only as material for the refiners
};

// The kinds of word a parser can start from: the first word of every phrase above is a weekday
// or month name, a number word or unit, a day written as a word, a relative day or part of the
// day, or one of the words before them ("next", "in", "at", "from", "half past"). Any other word,
// "the" or "and", starts nothing; a symbol other than "+" and "(" neither.
constexpr std::uint64_t startingKinds = [] {
    using K = Term::Kind;
    std::uint64_t kinds = 0;
    for (K kind : {K::weekday, K::month, K::number, K::unit, K::relativeDay, K::dayPart, K::noon, K::midnight,
                   K::next, K::last, K::thisOne, K::within, K::after, K::ago, K::at, K::opener, K::clockOffset,
                   K::dayWord, K::monthPart, K::durationLabel, K::lasting}) {
        kinds |= Lexicon::kindBit(kind);
    }
    return kinds;
}();

// Enough for any real text; a hostile one cannot make the refiners' lists grow without bound.
constexpr std::size_t maxMentions = 4096;

// Inline in the scan, which asks it of every token.
inline bool mayStartAt(const ParseContext& context, std::size_t i)
{
    const Token& token = context.tokens[i];
    if (token.isWord()) {
        return (context.lexicon.kindsAt(i) & startingKinds) != 0;
    }
    return token.isNumber() || token.isSymbol('+') || token.isSymbol('(');
}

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
        for (Parser parser : parsers) {
            auto found = parser(context, i);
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
