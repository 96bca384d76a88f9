#include "extraction/Composition.h"

#include "extraction/Refiners.h"

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>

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

// A parser and the tokens it can start from: words of these kinds, numbers, these symbols. The scan
// asks a parser only where it can start, as the parser would refuse anywhere else.
struct ParserStart {
    Parser parse;
    std::uint64_t kinds;
    bool number;
    std::string_view symbols;
};

// Earlier parsers win ties, so the more specific reading comes first.
constexpr ParserStart parsers[] = {
    // "Tuesday, 10 January 2013", "Aug 10 - 22"
    {parseNamedDate, kindsOf({K::weekday, K::month, K::dayWord, K::monthPart}), true, ""},
    // "2015-05-25", "8/10/2012", "30.12.16"
    {parseNumericDate, 0, true, ""},
    // "in 3 days", "2 days after tomorrow", "+2 months"
    {parseRelativeOffset, kindsOf({K::within, K::after, K::ago, K::number}), true, "+"},
    // "today", "the day after tomorrow", "ce soir"
    {parseRelativeDay, kindsOf({K::relativeDay}), false, ""},
    // "next Friday", "vendredi prochain", "la semaine prochaine"
    {parseWeekday, kindsOf({K::weekday, K::unit, K::next, K::last, K::thisOne}), false, ""},
    // "from 9 to 5"
    {parseHourRange, kindsOf({K::opener}), false, ""},
    // "3:30 p.m.", "15h30", "17 Uhr", "noon", "at 8", "half past 3"
    {parseClockTime, kindsOf({K::noon, K::midnight, K::at, K::number, K::clockOffset, K::approximately}), true, ""},
    // "morning", "abends"
    {parseDayPart, kindsOf({K::dayPart}), false, ""},
    // "(45 min)", "Dauer: 90 Minuten", "for 2 hours", "about an hour", "~45 min"
    {parseDuration, kindsOf({K::durationLabel, K::lasting, K::approximately}), true, "(~"},
    // "2023", only as material for the refiners
    {parseBareYear, 0, true, ""},
};

constexpr std::size_t kParsers = std::size(parsers);
static_assert(kParsers <= 16, "a parser is one bit of a token's parsers");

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

// The parsers that may start at a token, one bit each in table order: at a word, those of any of
// its kinds; at a number, those starting from numbers; at a symbol, those starting from it.
struct ParserSets {
    std::array<std::uint16_t, 64> byKind{};
    std::uint16_t numbers = 0;
    std::array<std::uint16_t, 128> bySymbol{};
};

constexpr ParserSets parserSets = [] {
    ParserSets sets;
    for (std::size_t p = 0; p < kParsers; ++p) {
        const auto bit = static_cast<std::uint16_t>(1U << p);
        for (unsigned kind = 0; kind < 64; ++kind) {
            if ((parsers[p].kinds >> kind & 1U) != 0) {
                sets.byKind[kind] = static_cast<std::uint16_t>(sets.byKind[kind] | bit);
            }
        }
        if (parsers[p].number) {
            sets.numbers = static_cast<std::uint16_t>(sets.numbers | bit);
        }
        for (const char symbol : parsers[p].symbols) {
            const auto at = static_cast<std::size_t>(static_cast<unsigned char>(symbol));
            sets.bySymbol[at] = static_cast<std::uint16_t>(sets.bySymbol[at] | bit);
        }
    }
    return sets;
}();

// The parsers that may start at token i, as parserSets bits; none at a word of no starting kind
// ("the", "and") or at a symbol other than "+", "(" and "~".
inline unsigned startingParsers(const ParseContext& context, std::size_t i)
{
    const Token& token = context.tokens[i];
    if (token.isWord()) {
        unsigned set = 0;
        for (std::uint64_t kinds = context.lexicon.kindsAt(i) & startingKinds; kinds != 0; kinds &= kinds - 1) {
            set |= parserSets.byKind[static_cast<std::size_t>(std::countr_zero(kinds))];
        }
        return set;
    }
    if (token.isNumber()) {
        // A number written onto a word is part of a code: "7HKQ2P", "T2", "A380".
        const bool inCode = i > 0 && !token.spaceBefore && context.tokens[i - 1].isWord();
        return inCode ? 0 : parserSets.numbers;
    }
    const auto symbol = static_cast<unsigned char>(token.text[0]);
    return token.text.size() == 1 && symbol < 0x80 ? parserSets.bySymbol[symbol] : 0;
}

// Whether any parser can start at token i.
inline bool mayStartAt(const ParseContext& context, std::size_t i)
{
    return startingParsers(context, i) != 0;
}

using Refine = void (*)(const ParseContext&, std::vector<Mention>&);

struct Refiner {
    Refine refine;
};

// The refiners in the order they run over the parsers' mentions; each row says why it stands there.
constexpr Refiner refiners[] = {
    // First, so every later stage sees whole moments: "Friday, 3pm" is one mention, not two.
    {mergeAdjacent},
    // Ranges join whole moments ("Fri 3pm - Sat 1am"), so they come after the first merge.
    {buildRanges},
    // A range may now sit beside what completes it: "Thu Oct 26 - 28, 11:00".
    {mergeAdjacent},
    // A departure and its arrival may be lines apart; both must be whole moments before they pair.
    {joinJourneys},
    // Last: a length ends only a time that no range or arrival has ended already.
    {attachDurations},
};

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
    // Enough for nearly every text, which holds a date and a time or two, so the list is
    // allocated once, and small.
    mentions.reserve(4);
    // Made once: constructing an empty optional clears its whole storage, at every start token.
    std::optional<Mention> best;
    // No parser starts at a plain word (nearly every token), which the lexicon's hints skip.
    const auto next = [&context](std::size_t from) { return context.lexicon.nextHint(from, Lexicon::kNotPlainWord); };
    std::size_t i = next(0);
    while (i < context.size() && mentions.size() < maxMentions) {
        const unsigned starting = startingParsers(context, i);
        if (starting == 0) {
            i = next(i + 1);
            continue;
        }
        best.reset();
        for (unsigned set = starting; set != 0; set &= set - 1) {
            const ParserStart& parser = parsers[std::countr_zero(set)];
            auto found = parser.parse(context, i);
            if (found && found->last > i && (!best || found->last > best->last)) {
                best = std::move(found);
            }
        }
        if (best) {
            i = next(best->last);
            mentions.push_back(std::move(*best));
        } else {
            i = next(i + 1);
        }
    }
    for (const Refiner& refiner : refiners) {
        refiner.refine(context, mentions);
    }
    return mentions;
}

}  // namespace plumcrest::extraction
