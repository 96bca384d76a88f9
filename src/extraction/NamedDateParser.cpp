#include "extraction/CivilDate.h"
#include "extraction/ParseContext.h"

#include <cstdint>

namespace plumcrest::extraction {

namespace {

using K = Term::Kind;

struct Cursor {
    const ParseContext* context;
    std::size_t i;

    bool skipSymbol(char c)
    {
        if (context->isSymbol(i, c)) {
            ++i;
            return true;
        }
        return false;
    }
    bool skipKind(K kind)
    {
        const TermMatch found = context->match(i, kind);
        if (found.terms != nullptr) {
            i = found.next;
            return true;
        }
        return false;
    }
    // The end's weekday in a range that names both: "Wed 28 – Fri 30 January", "Do 5. – Fr., 6. März".
    void skipWeekday()
    {
        if (skipKind(K::weekday)) {
            skipSymbol('.');
            skipSymbol(',');
        }
    }
    void skipFillers()
    {
        for (int n = 0; n < 2 && skipKind(K::filler); ++n) {
        }
    }
};

// A day of month with its ordinal mark: "10", "3rd", "1er", "10.", or as a word: "first", "ersten".
std::optional<int> dayAt(Cursor& cursor)
{
    if (const TermMatch word = cursor.context->match(cursor.i, K::dayWord); word.terms != nullptr) {
        cursor.i = word.next;
        return word.find(K::dayWord)->value;
    }
    if (!cursor.context->isNumber(cursor.i)) {
        return std::nullopt;
    }
    const long value = cursor.context->tokens[cursor.i].value;
    if (value < 1 || value > 31) {
        return std::nullopt;
    }
    ++cursor.i;
    const Token* mark = cursor.context->at(cursor.i);
    if (mark != nullptr && !mark->spaceBefore) {
        if (!cursor.skipKind(K::ordinal)) {
            if (mark->isSymbol('.') || mark->text == "\xC2\xBA") {
                ++cursor.i;
            }
        }
    }
    return static_cast<int>(value);
}

std::optional<int> monthAt(Cursor& cursor)
{
    const TermMatch found = cursor.context->match(cursor.i, K::month);
    if (found.terms == nullptr) {
        return std::nullopt;
    }
    // "you may 5 …": the English verb, unless written as a name.
    const Token& word = cursor.context->tokens[cursor.i];
    if (word.is("may") && !word.capitalized && cursor.context->lexicon.primary().language() == Language::english) {
        return std::nullopt;
    }
    cursor.i = found.next;
    const Token* dot = cursor.context->at(cursor.i);
    if (dot != nullptr && dot->isSymbol('.') && !dot->spaceBefore) {
        ++cursor.i;
    }
    return found.find(K::month)->value;
}

// Two digits after a date that begin a range of hours ("3. April, 15–18 Uhr") or follow a
// small word ("5 de abril de 10 a 14 h") are hours: a year so written has four digits.
bool twoDigitsAreHours(const ParseContext& context, std::size_t i)
{
    if (context.tokens[i].digits() != 2) {
        return false;
    }
    if (i > 0 && context.tokens[i - 1].isWord() && context.match(i - 1, K::filler).terms != nullptr) {
        return true;
    }
    std::size_t next = i + 1;
    if (context.isDash(next)) {
        ++next;
    } else if (const TermMatch join = context.match(next, K::connector); join.terms != nullptr) {
        next = join.next;
    } else {
        return false;
    }
    return context.isNumber(next, 1, 2);
}

// A year after a day or month: four digits, or two digits that are not the hour of a time.
std::optional<int> yearAt(Cursor& cursor)
{
    const ParseContext& context = *cursor.context;
    const std::size_t i = cursor.i;
    if (!context.isNumber(i, 2, 4) || context.tokens[i].digits() == 3 || twoDigitsAreHours(context, i)) {
        return std::nullopt;
    }
    const Token* after = context.at(i + 1);
    if (after != nullptr) {
        // "12." is a day with its ordinal dot, "12:30" an hour.
        if (after->isSymbol(':') || (after->isSymbol('.') && !after->spaceBefore && context.tokens[i].digits() == 2)
            || (after->isSymbol('.') && context.isNumber(i + 2) && !context.tokens[i + 2].spaceBefore)) {
            return std::nullopt;
        }
        const TermMatch word = context.match(i + 1);
        if (word.has(K::meridiem) || word.has(K::hourMark) || word.has(K::unit)
            || (after->isWord() && !after->spaceBefore)) {
            return std::nullopt;
        }
    }
    cursor.i = i + 1;
    return expandYear(context.tokens[i].value, context.tokens[i].digits());
}

bool isRangeJoin(Cursor& cursor)
{
    if (cursor.context->isDash(cursor.i)) {
        ++cursor.i;
        return true;
    }
    return cursor.skipKind(K::connector);
}

// The mention of a day and month from `first`, taking the year that may stand at `ahead`
// (the mention then ends after it) and the end day of a range.
Mention dayMonthMention(std::size_t first, Cursor cursor, Cursor ahead, int day, int month, std::optional<int> endDay)
{
    const auto year = yearAt(ahead);
    if (year) {
        cursor = ahead;
    }
    Mention mention;
    mention.first = first;
    mention.last = cursor.i;
    mention.start.date.day = day;
    mention.start.date.month = month;
    mention.start.date.year = year;
    if (endDay) {
        Moment end = mention.start;
        end.date.day = endDay;
        mention.end = end;
    }
    return mention;
}

// "10 August 2012", "10. - 22. August", "10 de enero de 2013", "15SEP".
std::optional<Mention> dayFirstForm(const ParseContext& context, std::size_t i)
{
    Cursor cursor{&context, i};
    const auto day = dayAt(cursor);
    if (!day) {
        return std::nullopt;
    }
    std::optional<int> endDay;
    {
        Cursor ahead = cursor;
        if (isRangeJoin(ahead)) {
            ahead.skipWeekday();
            if (auto second = dayAt(ahead); second && *second > *day) {
                endDay = second;
                cursor = ahead;
            }
        }
    }
    cursor.skipFillers();
    if (context.isDash(cursor.i) || context.isSymbol(cursor.i, '/')) {
        if (!context.tokens[cursor.i].spaceBefore) {
            ++cursor.i;
        }
    }
    const auto month = monthAt(cursor);
    if (!month) {
        return std::nullopt;
    }
    Cursor ahead = cursor;
    if (!ahead.skipSymbol(',')) {
        if ((context.isSymbol(ahead.i, '-') || context.isSymbol(ahead.i, '/')) && context.isGlued(ahead.i)) {
            ++ahead.i;
        } else {
            ahead.skipFillers();
        }
    }
    return dayMonthMention(i, cursor, ahead, *day, *month, endDay);
}

// "August 10, 2012", "Mar. 6, 2016", "March, 6th 2016", "August 10 - 22, 2012", "Aug-10-2012".
std::optional<Mention> monthFirstForm(const ParseContext& context, std::size_t i)
{
    Cursor cursor{&context, i};
    const auto month = monthAt(cursor);
    if (!month) {
        return std::nullopt;
    }
    cursor.skipSymbol(',');
    if (!context.isNumber(cursor.i)) {
        if ((context.isDash(cursor.i) || context.isSymbol(cursor.i, '/')) && !context.tokens[cursor.i].spaceBefore) {
            ++cursor.i;
        }
    }
    const auto day = dayAt(cursor);
    if (!day) {
        return std::nullopt;
    }
    std::optional<int> endDay;
    {
        Cursor ahead = cursor;
        if (isRangeJoin(ahead)) {
            if (auto second = dayAt(ahead); second && *second > *day && !context.isSymbol(ahead.i, ':')) {
                endDay = second;
                cursor = ahead;
            }
        }
    }
    Cursor ahead = cursor;
    if (!ahead.skipSymbol(',')) {
        if ((context.isSymbol(ahead.i, '-') || context.isSymbol(ahead.i, '/')) && context.isGlued(ahead.i)) {
            ++ahead.i;
        }
    }
    return dayMonthMention(i, cursor, ahead, *day, *month, endDay);
}

// "2018 March 18".
std::optional<Mention> yearFirstForm(const ParseContext& context, std::size_t i)
{
    if (!context.isNumber(i, 4, 4)) {
        return std::nullopt;
    }
    Cursor cursor{&context, i + 1};
    const auto month = monthAt(cursor);
    if (!month) {
        return std::nullopt;
    }
    const auto day = dayAt(cursor);
    if (!day) {
        return std::nullopt;
    }
    Mention mention;
    mention.first = i;
    mention.last = cursor.i;
    mention.start.date.year = static_cast<int>(context.tokens[i].value);
    mention.start.date.month = month;
    mention.start.date.day = day;
    return mention;
}

// "March 2015", "im Mai 2015", "en mayo de 2015": a month of a year, taken from its first day.
std::optional<Mention> monthYearForm(const ParseContext& context, std::size_t i)
{
    Cursor cursor{&context, i};
    const auto month = monthAt(cursor);
    if (!month) {
        return std::nullopt;
    }
    cursor.skipSymbol(',');
    cursor.skipFillers();
    if (!context.isNumber(cursor.i, 4, 4)) {
        return std::nullopt;
    }
    const auto year = yearAt(cursor);
    if (!year) {
        return std::nullopt;
    }
    Mention mention;
    mention.first = i;
    mention.last = cursor.i;
    mention.start.date.year = year;
    mention.start.date.month = month;
    mention.start.date.day = 1;
    return mention;
}

// "on the 21st", "am 21.", "le 21 à 10h", "mardi 17": a day of the month alone, when an ordinal,
// an article or a weekday says so.
std::optional<Mention> dayOnlyForm(const ParseContext& context, std::size_t i)
{
    const bool dayWord = context.match(i, K::dayWord).terms != nullptr;
    if (!context.isNumber(i) && !dayWord) {
        return std::nullopt;
    }
    const bool ordinalWord = context.match(i + 1, K::ordinal).terms != nullptr && !context.tokens[i + 1].spaceBefore
                             && context.tokens[i + 1].isWord() && !dayWord;
    // "mardi 17", "Di, 17.", "el Mar 17": a weekday says it too.
    std::size_t before = i;
    while (before > 0 && (context.isSymbol(before - 1, ',') || context.isSymbol(before - 1, '.'))) {
        --before;
    }
    const bool article = i > 0
                         && (context.match(i - 1, K::filler).terms != nullptr
                             || (before > 0 && context.match(before - 1, K::weekday).terms != nullptr));
    Cursor cursor{&context, i};
    const auto day = dayAt(cursor);
    if (!day || (!ordinalWord && !article)) {
        return std::nullopt;
    }
    // dayAt has already passed a German ordinal dot ("am 21."), so this looks past it.
    const std::size_t next = cursor.i;
    const Token* after = context.at(next);
    // A clock right after it is recognised by its shape only ("21 10:00", "21 10h"): asking the
    // clock parser here would let it ask this parser again, one level deeper per word.
    const bool clockFollows = context.isNumber(next)
                              && (context.isSymbol(next + 1, ':') || context.match(next + 1, K::meridiem).terms != nullptr
                                  || context.match(next + 1, K::hourMark).terms != nullptr);
    const bool closes = after == nullptr || after->isSymbol(',') || after->isSymbol('!') || after->isSymbol('?')
                        || after->lineBreakBefore || context.match(next, K::at).terms != nullptr || clockFollows;
    // "the 4th floor", "21st birthday": an ordinal before a word that says nothing of dates.
    const bool nounFollows = after != nullptr && after->isWord() && !after->lineBreakBefore
                             && (context.lexicon.kindsAt(next) == 0 || context.lexicon.inList(next, WordList::street));
    // "Paris 9e", "Lyon 3e": an ordinal after a name is a district.
    const bool afterName = ordinalWord && i > 0 && !context.tokens[i].lineBreakBefore && context.tokens[i - 1].isWord()
                           && context.tokens[i - 1].capitalized && context.lexicon.kindsAt(i - 1) == 0;
    if ((!ordinalWord && !closes) || nounFollows || afterName) {
        return std::nullopt;
    }
    Mention mention;
    mention.first = i;
    mention.last = cursor.i;
    mention.start.date.day = day;
    return mention;
}

// "end of March", "Mitte Mai", "début avril", "finales de marzo 2027": a part of a month, taken
// from its first day, its 15th or its last day.
std::optional<Mention> monthPartForm(const ParseContext& context, std::size_t i)
{
    const TermMatch part = context.match(i, K::monthPart);
    if (part.terms == nullptr) {
        return std::nullopt;
    }
    Cursor cursor{&context, part.next};
    cursor.skipSymbol('-');
    for (std::string_view joiner : {"of", "de", "des", "d"}) {
        if (cursor.i < context.size() && context.tokens[cursor.i].is(joiner)) {
            ++cursor.i;
            break;
        }
    }
    const auto month = monthAt(cursor);
    if (!month) {
        return std::nullopt;
    }
    const int value = part.find(K::monthPart)->value;
    Mention mention = dayMonthMention(i, cursor, cursor, value == 1 ? 1 : value == 2 ? 15 : 28, *month, std::nullopt);
    mention.start.date.lastDay = value == 3;
    return mention;
}

bool isValidMention(const Mention& mention)
{
    const DateParts& date = mention.start.date;
    if (!date.month) {
        return *date.day >= 1 && *date.day <= 31;
    }
    return CivilDate::isValid(date.year.value_or(2000), *date.month, *date.day);
}

}  // namespace

std::optional<Mention> parseNamedDate(const ParseContext& context, std::size_t i)
{
    // A weekday written before the date: "Tuesday, 10 January 2013".
    std::size_t dateStart = i;
    const TermMatch weekday = context.match(i, K::weekday);
    if (weekday.terms != nullptr) {
        Cursor cursor{&context, weekday.next};
        cursor.skipSymbol('.');
        cursor.skipSymbol(',');
        cursor.skipFillers();
        dateStart = cursor.i;
    }
    // Every form starts with a number, a day word, a month or a part of one; the scan and the clock
    // parser ask here at many words that are none of them.
    constexpr std::uint64_t starts = Lexicon::kindBit(K::month) | Lexicon::kindBit(K::dayWord)
                                     | Lexicon::kindBit(K::monthPart);
    if (!context.isNumber(dateStart, 1, SIZE_MAX) && (context.lexicon.kindsAt(dateStart) & starts) == 0) {
        return std::nullopt;
    }
    std::optional<Mention> best;
    for (auto form : {dayFirstForm, monthFirstForm, yearFirstForm, monthYearForm, monthPartForm, dayOnlyForm}) {
        auto found = form(context, dateStart);
        if (found && isValidMention(*found) && (!best || found->last > best->last)) {
            best = found;
        }
    }
    if (best) {
        best->first = i;
        if (weekday.terms != nullptr) {
            // Kept to choose the year of a date written without one.
            best->start.date.weekday = weekday.find(K::weekday)->value;
        }
    }
    return best;
}

}  // namespace plumcrest::extraction
