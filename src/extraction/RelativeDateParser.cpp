#include "extraction/ParseContext.h"

#include <cstdint>

namespace plumcrest::extraction {

namespace {

using K = Term::Kind;

struct Amount {
    int value = 0;
    int unit = dayUnit;
    std::size_t next = 0;
};

// "3 days", "a week", "einigen Monaten", "3w", "cinco días".
std::optional<Amount> amountAt(const ParseContext& context, std::size_t i)
{
    Amount amount;
    std::size_t unitIndex = i;
    if (context.isNumber(i, 1, 3)) {
        amount.value = static_cast<int>(context.tokens[i].value);
        unitIndex = i + 1;
    } else {
        const TermMatch number = context.match(i, K::number);
        if (number.terms == nullptr) {
            return std::nullopt;
        }
        amount.value = number.find(K::number)->value;
        unitIndex = number.next;
    }
    const TermMatch unit = context.match(unitIndex, K::unit);
    if (unit.terms == nullptr) {
        return std::nullopt;
    }
    amount.unit = unit.find(K::unit)->value;
    amount.next = unit.next;
    return amount;
}

void apply(DateParts& date, const Amount& amount, int sign)
{
    switch (amount.unit) {
    case dayUnit: date.days += sign * amount.value; break;
    case weekUnit: date.weeks += sign * amount.value; break;
    case monthUnit: date.months += sign * amount.value; break;
    case yearUnit: date.years += sign * amount.value; break;
    default: break;
    }
}

// Amounts joined by "," or "and": "2 months, 5 days".
std::size_t amountsAt(const ParseContext& context, std::size_t i, DateParts& date, int sign, bool& hasDateUnit)
{
    std::size_t position = i;
    for (int n = 0; n < 4; ++n) {
        auto amount = amountAt(context, position);
        if (!amount) {
            break;
        }
        hasDateUnit = hasDateUnit || amount->unit >= dayUnit;
        apply(date, *amount, sign);
        position = amount->next;
        std::size_t next = position;
        if (context.isSymbol(next, ',')) {
            ++next;
        } else if (const TermMatch join = context.match(next, K::connector); join.terms != nullptr
                                                                             && context.at(next)->text == "and") {
            next = join.next;
        }
        if (!amountAt(context, next)) {
            break;
        }
        position = next;
    }
    return position;
}

// "next week" is a week from today, "last month" a month ago, "this week" today.
bool unitPeriod(DateParts& date, int unit, int shift)
{
    if (unit < dayUnit) {
        return false;
    }
    date.relative = true;
    Amount amount;
    amount.value = 1;
    amount.unit = unit == dayUnit ? dayUnit : unit;
    if (shift != 0) {
        apply(date, amount, shift);
    }
    return true;
}

// An abbreviation alone ("So", "Do", "mar") is too often an ordinary word: it names a day when a
// date or a time follows it ("thu 9:15", "Mo 9:00", "Do, 19.03."), or when it is capitalised
// ("Fri") and not a word inside a name ("Hotel Mar Azul", "Hospital del Mar").
bool abbreviationNamesADay(const ParseContext& context, std::size_t i, std::size_t next)
{
    const Token& token = context.tokens[i];
    std::size_t after = next;
    if (context.isSymbol(after, '.') && !context.tokens[after].spaceBefore) {
        ++after;
    }
    if (context.isSymbol(after, ',')) {
        ++after;
    }
    if ((token.capitalized || token.text.size() >= 3) && context.isNumber(after, 1, 4)) {
        return true;
    }
    // "sat arvo", "fri night", "Thu morning": a part of the day after it.
    if (token.text.size() >= 3 && next == after && context.match(after, K::dayPart).terms != nullptr) {
        return true;
    }
    // "Do. halb 8", "Fr., um 9": an hour in words or after its "at", the abbreviation marked as one
    // ("So halb 7" is "about half past six").
    const auto hourAfter = [&](K kind) {
        const TermMatch word = context.match(after, kind);
        return word.terms != nullptr && context.isNumber(word.next, 1, 2);
    };
    if (token.capitalized && !token.upperCase && ((after > next && hourAfter(K::clockOffset)) || hourAfter(K::at))) {
        return true;
    }
    // "Mo–Mi 16.–18.03.": the first day of a range of weekdays.
    if (token.capitalized && context.isDash(next) && context.match(next + 1, K::weekday).terms != nullptr) {
        return true;
    }
    const auto capitalWord = [&](std::size_t k) {
        return k < context.size() && context.tokens[k].isWord() && context.tokens[k].capitalized
               && !context.tokens[k].lineBreakBefore;
    };
    const bool afterJoiner = i > 0 && context.lexicon.inList(i - 1, WordList::nameJoiner) && !token.lineBreakBefore;
    const bool insideName = (i > 0 && capitalWord(i - 1) && !token.lineBreakBefore) || afterJoiner
                            || (next == i + 1 && capitalWord(next));
    return token.capitalized && token.text.size() >= 3 && !insideName;
}

// "next", "last" or "this" written before what they qualify: "next Friday", "nächsten Monat".
struct Qualifier {
    int shift = 0;
    bool qualified = false;
    std::size_t next = 0;
};

Qualifier qualifierBefore(const ParseContext& context, std::size_t i)
{
    if (const TermMatch next = context.match(i, K::next); next.terms != nullptr && !next.find(K::next)->postposed) {
        return {1, true, next.next};
    }
    if (const TermMatch last = context.match(i, K::last); last.terms != nullptr && !last.find(K::last)->postposed) {
        return {-1, true, last.next};
    }
    if (const TermMatch current = context.match(i, K::thisOne); current.terms != nullptr) {
        return {0, true, current.next};
    }
    return {0, false, i};
}

// After a qualifier, a unit or a working day: "next week", "nächsten Monat", "last year", "next business day".
std::optional<Mention> qualifiedPeriod(const ParseContext& context, std::size_t i, const Qualifier& qualifier)
{
    Mention mention;
    mention.first = i;
    if (const TermMatch unit = context.match(qualifier.next, K::unit); unit.terms != nullptr) {
        if (unitPeriod(mention.start.date, unit.find(K::unit)->value, qualifier.shift)) {
            mention.last = unit.next;
            return mention;
        }
    }
    if (const TermMatch workday = context.match(qualifier.next, K::workday);
        workday.terms != nullptr && qualifier.shift == 1) {
        mention.last = workday.next;
        mention.start.date.nextWorkday = true;
        return mention;
    }
    return std::nullopt;
}

// "prochain", "dernier", "que viene" written after what they qualify.
Qualifier qualifierAfter(const ParseContext& context, std::size_t position)
{
    if (const TermMatch next = context.match(position, K::next); next.terms != nullptr && next.find(K::next)->postposed) {
        return {1, true, next.next};
    }
    if (const TermMatch last = context.match(position, K::last); last.terms != nullptr && last.find(K::last)->postposed) {
        return {-1, true, last.next};
    }
    return {0, false, position};
}

// A unit and the qualifier after it: "la semaine prochaine", "el mes que viene".
std::optional<Mention> periodQualifiedAfter(const ParseContext& context, std::size_t i, std::size_t position)
{
    const TermMatch unit = context.match(position, K::unit);
    if (unit.terms == nullptr) {
        return std::nullopt;
    }
    const Qualifier after = qualifierAfter(context, unit.next);
    Mention mention;
    mention.first = i;
    if (!after.qualified || !unitPeriod(mention.start.date, unit.find(K::unit)->value, after.shift)) {
        return std::nullopt;
    }
    mention.last = after.next;
    return mention;
}

// A weekday, qualified before it ("next Friday"), after it ("vendredi prochain", "el lunes que
// viene") or not at all.
std::optional<Mention> qualifiedWeekday(const ParseContext& context, std::size_t i, const Qualifier& before)
{
    const TermMatch weekday = context.match(before.next, K::weekday);
    const Term* term = weekday.find(K::weekday);
    if (term->abbreviation && !before.qualified && !abbreviationNamesADay(context, before.next, weekday.next)) {
        return std::nullopt;
    }
    std::size_t position = weekday.next;
    if (context.isSymbol(position, '.') && !context.tokens[position].spaceBefore && term->abbreviation) {
        ++position;
    }
    const Qualifier after = qualifierAfter(context, position);
    Mention mention;
    mention.first = i;
    mention.last = after.next;
    mention.start.date.weekday = term->value;
    mention.start.date.weekShift = after.qualified ? after.shift : before.shift;
    // "Samstagabend": a weekday and its part of the day in one word.
    if (const Term* part = weekday.find(K::dayPart)) {
        mention.start.time.dayPart = static_cast<DayPart>(part->value);
    }
    return mention;
}

}  // namespace

std::optional<Mention> parseRelativeDay(const ParseContext& context, std::size_t i)
{
    const TermMatch found = context.match(i, K::relativeDay);
    if (found.terms == nullptr) {
        return std::nullopt;
    }
    // German "Morgen" after a day word is the morning of that day ("heute Morgen").
    if (found.has(K::dayPart) && i > 0 && context.match(i - 1, K::relativeDay).terms != nullptr
        && context.match(i - 1, K::relativeDay).next == i) {
        return std::nullopt;
    }
    const Term* term = found.find(K::relativeDay);
    Mention mention;
    mention.first = i;
    mention.last = found.next;
    mention.start.date.relative = true;
    mention.start.date.days = term->value;
    mention.start.time.dayPart = term->dayPart;
    return mention;
}

std::optional<Mention> parseRelativeOffset(const ParseContext& context, std::size_t i)
{
    // Every phrase starts with "+", a number, a number word or a word before an amount.
    constexpr std::uint64_t starts = Lexicon::kindBit(K::within) | Lexicon::kindBit(K::after) | Lexicon::kindBit(K::ago)
                                     | Lexicon::kindBit(K::number);
    if (!context.isSymbol(i, '+') && !context.isNumber(i, 1, SIZE_MAX) && (context.lexicon.kindsAt(i) & starts) == 0) {
        return std::nullopt;
    }
    Mention mention;
    mention.first = i;
    DateParts& date = mention.start.date;
    date.relative = true;
    bool hasDateUnit = false;

    // "in 3 days", "+2 months", "after a year", "dentro de un mes".
    std::size_t amountsStart = i;
    const TermMatch within = context.match(i, K::within);
    const TermMatch after = context.match(i, K::after);
    if (context.isSymbol(i, '+') && i + 1 < context.size() && !context.tokens[i + 1].spaceBefore) {
        amountsStart = i + 1;
    } else if (within.terms != nullptr) {
        amountsStart = within.next;
    } else if (after.terms != nullptr) {
        amountsStart = after.next;
    }
    // "vor 2 Tagen", "il y a 2 jours", "hace 2 días".
    if (const TermMatch ago = context.match(i, K::ago); ago.terms != nullptr && ago.find(K::ago)->preposed) {
        const std::size_t agoEnd = amountsAt(context, ago.next, date, -1, hasDateUnit);
        if (agoEnd == ago.next) {
            return std::nullopt;
        }
        mention.last = agoEnd;
        date.relative = hasDateUnit;
        return mention;
    }
    const bool prefixed = amountsStart != i;
    const std::size_t end = amountsAt(context, amountsStart, date, 1, hasDateUnit);
    if (end == amountsStart) {
        return std::nullopt;
    }
    // Hours and minutes from now say nothing about the day, and their number is not an hour of
    // the clock either ("il y a 2 heures"): the phrase is consumed as a date-less mention.
    date.relative = hasDateUnit;
    mention.last = end;
    if (prefixed) {
        const TermMatch later = context.match(end, K::later);
        if (later.terms != nullptr && within.terms != nullptr) {
            mention.last = later.next;
        }
        return mention;
    }
    // "2 days later", "3 weeks ago", "2 days after tomorrow", "2 days after next Friday".
    if (const TermMatch ago = context.match(end, K::ago); ago.terms != nullptr) {
        DateParts negative;
        negative.relative = true;
        bool unused = false;
        amountsAt(context, i, negative, -1, unused);
        date = negative;
        mention.last = ago.next;
        return mention;
    }
    if (const TermMatch afterAnchor = context.match(end, K::after); afterAnchor.terms != nullptr) {
        if (auto anchor = parseRelativeDay(context, afterAnchor.next)) {
            date.days += anchor->start.date.days;
            mention.last = anchor->last;
            return mention;
        }
        if (auto anchor = parseWeekday(context, afterAnchor.next)) {
            const DateParts& weekday = anchor->start.date;
            date.weekday = weekday.weekday;
            date.weekShift = weekday.weekShift;
            mention.last = anchor->last;
            return mention;
        }
    }
    if (const TermMatch later = context.match(end, K::later); later.terms != nullptr) {
        mention.last = later.next;
        return mention;
    }
    return std::nullopt;
}

std::optional<Mention> parseWeekday(const ParseContext& context, std::size_t i)
{
    // Every phrase starts with a weekday, a unit ("la semaine prochaine") or "next", "last", "this".
    constexpr std::uint64_t starts = Lexicon::kindBit(K::weekday) | Lexicon::kindBit(K::unit) | Lexicon::kindBit(K::next)
                                     | Lexicon::kindBit(K::last) | Lexicon::kindBit(K::thisOne);
    if ((context.lexicon.kindsAt(i) & starts) == 0) {
        return std::nullopt;
    }
    const Qualifier before = qualifierBefore(context, i);
    if (before.qualified) {
        if (auto period = qualifiedPeriod(context, i, before)) {
            return period;
        }
    }
    if (context.match(before.next, K::weekday).terms == nullptr) {
        return periodQualifiedAfter(context, i, before.next);
    }
    return qualifiedWeekday(context, i, before);
}

std::optional<Mention> parseDayPart(const ParseContext& context, std::size_t i)
{
    const TermMatch found = context.match(i, K::dayPart);
    if (found.terms == nullptr) {
        return std::nullopt;
    }
    Mention mention;
    mention.first = i;
    mention.last = found.next;
    mention.start.time.dayPart = static_cast<DayPart>(found.find(K::dayPart)->value);
    return mention;
}

}  // namespace plumcrest::extraction
