#include "extraction/ParseContext.h"

namespace plumcrest::extraction {

namespace {

using K = Term::Kind;

// A unit of the event's length: minutes or hours, "h" included ("1 h 30", "1h30").
std::optional<int> minutesPerUnit(const ParseContext& context, std::size_t i, std::size_t& next)
{
    if (const TermMatch unit = context.match(i, K::unit); unit.terms != nullptr) {
        const int kind = unit.find(K::unit)->value;
        if (kind != minuteUnit && kind != hourUnit) {
            return std::nullopt;
        }
        next = unit.next;
        if (context.isSymbol(next, '.') && !context.tokens[next].spaceBefore) {
            ++next;  // "Std.", "min."
        }
        return kind == hourUnit ? 60 : 1;
    }
    if (const Token* token = context.at(i); token != nullptr && token->is("h")) {
        next = i + 1;
        return 60;
    }
    return std::nullopt;
}

// "45 min", "90 Minuten", "1 h 30", "1h30", "1,5 Std.", "an hour", "90-minute".
std::optional<int> lengthAt(const ParseContext& context, std::size_t i, std::size_t& next)
{
    double amount = 0;
    std::size_t unitAt = i;
    if (context.isNumber(i, 1, 3)) {
        amount = static_cast<double>(context.tokens[i].value);
        unitAt = i + 1;
        // "1,5 Std.", "1.5 hours"
        if ((context.isSymbol(unitAt, ',') || context.isSymbol(unitAt, '.')) && context.isGlued(unitAt)
            && context.isNumber(unitAt + 1, 1, 1)) {
            amount += static_cast<double>(context.tokens[unitAt + 1].value) / 10.0;
            unitAt += 2;
        } else if (context.isSymbol(unitAt, '-') && context.isGlued(unitAt)) {
            ++unitAt;
        }
    } else if (const TermMatch number = context.match(i, K::number); number.terms != nullptr) {
        amount = number.find(K::number)->value;
        unitAt = number.next;
    } else {
        return std::nullopt;
    }
    const auto perUnit = minutesPerUnit(context, unitAt, next);
    if (!perUnit) {
        return std::nullopt;
    }
    auto minutes = static_cast<int>(amount * *perUnit + 0.5);
    // "1 h 30", "1 Stunde 30 Minuten"
    if (*perUnit == 60 && context.isNumber(next, 1, 2) && context.tokens[next].value < 60) {
        minutes += static_cast<int>(context.tokens[next].value);
        ++next;
        std::size_t afterMinutes = next;
        if (const auto minuteUnitFollows = minutesPerUnit(context, next, afterMinutes); minuteUnitFollows == 1) {
            next = afterMinutes;
        }
    }
    if (minutes <= 0 || minutes > 24 * 60) {
        return std::nullopt;
    }
    return minutes;
}

// After "about", "ca.", "environ", "~": where what follows starts, past a full stop glued to the
// word; i itself where no such word stands there.
std::size_t pastApproximation(const ParseContext& context, std::size_t i)
{
    if (context.isSymbol(i, '~')) {
        return i + 1;
    }
    const TermMatch about = context.match(i, K::approximately);
    if (about.terms == nullptr) {
        return i;
    }
    std::size_t next = about.next;
    if (context.isSymbol(next, '.') && !context.tokens[next].spaceBefore) {
        ++next;
    }
    return next;
}

Mention lengthMention(std::size_t first, std::size_t last, int minutes)
{
    Mention mention;
    mention.first = first;
    mention.last = last;
    mention.durationMinutes = minutes;
    return mention;
}

// "Dauer: 90 Minuten", "Durée : 1 h", "Duración aproximada: 30 minutos".
std::optional<Mention> labelledLength(const ParseContext& context, std::size_t i)
{
    const TermMatch label = context.match(i, K::durationLabel);
    if (label.terms == nullptr) {
        return std::nullopt;
    }
    // Up to three plain or small words between: "aproximada", "laut Zettel", "del servicio".
    constexpr std::uint64_t small = Lexicon::kindBit(K::filler) | Lexicon::kindBit(K::opener);
    std::size_t at = label.next;
    for (int words = 0; words < 3 && at < context.size() && context.tokens[at].isWord()
                        && (context.lexicon.kindsAt(at) & ~small) == 0;
         ++words) {
        ++at;
    }
    at = pastApproximation(context, at);
    while (context.isSymbol(at, ':') || context.isSymbol(at, '.') || context.isSymbol(at, ',')) {
        ++at;  // "Dauer: 90 Minuten", "dura lo de siempre, 1h"
    }
    std::size_t next = 0;
    if (const auto minutes = lengthAt(context, at, next)) {
        return lengthMention(i, next, *minutes);
    }
    return std::nullopt;
}

// "(45 min)".
std::optional<Mention> bracketedLength(const ParseContext& context, std::size_t i)
{
    if (!context.isSymbol(i, '(')) {
        return std::nullopt;
    }
    std::size_t next = 0;
    const auto minutes = lengthAt(context, i + 1, next);
    if (!minutes || !context.isSymbol(next, ')')) {
        return std::nullopt;
    }
    return lengthMention(i, next + 1, *minutes);
}

// "about an hour", "ca. 45 Min.", "environ 1h30", "unos 45 minutos", "~45 min": a length said to be
// near, which only an event's length is.
std::optional<Mention> approximateLength(const ParseContext& context, std::size_t i)
{
    const std::size_t at = pastApproximation(context, i);
    std::size_t next = 0;
    if (at == i) {
        return std::nullopt;
    }
    if (const auto minutes = lengthAt(context, at, next)) {
        return lengthMention(i, next, *minutes);
    }
    return std::nullopt;
}

// "a 45-minute interview", "90-minütige Führung": a length before what lasts that long.
std::optional<Mention> compoundLength(const ParseContext& context, std::size_t i)
{
    if (!context.isNumber(i, 1, 3) || !context.isSymbol(i + 1, '-') || !context.isGlued(i + 1)) {
        return std::nullopt;
    }
    std::size_t next = 0;
    if (const auto minutes = lengthAt(context, i, next)) {
        return lengthMention(i, next, *minutes);
    }
    return std::nullopt;
}

// "for 2 hours", "pendant 1 h 30", "durante 90 minutos".
std::optional<Mention> lastingLength(const ParseContext& context, std::size_t i)
{
    const TermMatch lasting = context.match(i, K::lasting);
    if (lasting.terms == nullptr) {
        return std::nullopt;
    }
    // "we hold tables for 15 minutes", "la table sera gardée pendant 15 minutes": how long a place
    // waits for a guest.
    constexpr std::size_t kGraceReach = 4;
    for (std::size_t back = 1; back <= kGraceReach && back <= i; ++back) {
        if (context.match(i - back, K::grace).terms != nullptr) {
            return std::nullopt;
        }
    }
    std::size_t next = 0;
    if (const auto minutes = lengthAt(context, lasting.next, next)) {
        return lengthMention(i, next, *minutes);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Mention> parseDuration(const ParseContext& context, std::size_t i)
{
    // A length is labelled, bracketed, introduced ("for", "während") or near ("about"); nearly no
    // token is any of these.
    constexpr std::uint64_t starts = Lexicon::kindBit(K::durationLabel) | Lexicon::kindBit(K::lasting)
                                     | Lexicon::kindBit(K::approximately);
    if (!context.isSymbol(i, '(') && !context.isSymbol(i, '~') && !context.isNumber(i, 1, 3)
        && (context.lexicon.kindsAt(i) & starts) == 0) {
        return std::nullopt;
    }
    for (auto form : {labelledLength, bracketedLength, lastingLength, approximateLength, compoundLength}) {
        if (auto mention = form(context, i)) {
            return mention;
        }
    }
    return std::nullopt;
}

}  // namespace plumcrest::extraction
