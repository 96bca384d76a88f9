#include "extraction/CivilDate.h"
#include "extraction/ParseContext.h"

#include <string>

namespace plumcrest::extraction {

namespace {

bool isDateSeparator(const Token& token)
{
    return token.isSymbol('/') || token.isSymbol('-') || token.isSymbol('.');
}

// A month written as a number or a name between separators ("09/JAN/2017").
std::optional<int> monthAt(const ParseContext& context, std::size_t i, std::size_t& next)
{
    if (context.isNumber(i)) {
        next = i + 1;
        return static_cast<int>(context.tokens[i].value);
    }
    const TermMatch name = context.match(i, Term::Kind::month);
    if (name.terms != nullptr) {
        next = name.next;
        return name.find(Term::Kind::month)->value;
    }
    return std::nullopt;
}

// Digit groups glued on by the same separator ("1.2.3.4", "030-1234-5678") belong to
// something other than a date.
bool continuesGroup(const ParseContext& context, std::size_t i, std::string_view separator)
{
    return i + 1 < context.size() && context.tokens[i].kind == Token::Kind::symbol && context.tokens[i].text == separator
           && !context.tokens[i].spaceBefore && context.tokens[i + 1].isNumber() && !context.tokens[i + 1].spaceBefore;
}

}  // namespace

int expandYear(long value, std::size_t digits)
{
    if (digits == 2) {
        return static_cast<int>(value < 50 ? 2000 + value : 1900 + value);
    }
    return static_cast<int>(value);
}

namespace {

Mention dateMention(std::size_t first, std::size_t last, std::optional<int> year, int month, int day)
{
    Mention mention;
    mention.first = first;
    mention.last = last;
    mention.start.date.year = year;
    mention.start.date.month = month;
    mention.start.date.day = day;
    return mention;
}

// Year first: "2015-05-25", "2012/Aug/10", "2014 12 28".
std::optional<Mention> yearFirstDate(const ParseContext& context, std::size_t i)
{
    const auto& t = context.tokens;
    if (!context.isNumber(i, 4, 4)) {
        return std::nullopt;
    }
    const Token* separator = context.at(i + 1);
    if (separator == nullptr) {
        return std::nullopt;
    }
    const bool spaced = separator->isNumber() && separator->spaceBefore;
    if (!spaced && (!isDateSeparator(*separator) || separator->spaceBefore)) {
        return std::nullopt;
    }
    std::size_t monthEnd = 0;
    const auto month = monthAt(context, spaced ? i + 1 : i + 2, monthEnd);
    if (!month || monthEnd >= context.size()) {
        return std::nullopt;
    }
    std::size_t dayIndex = monthEnd;
    if (spaced) {
        if (!context.isNumber(dayIndex) || !t[dayIndex].spaceBefore) {
            return std::nullopt;
        }
    } else {
        if (t[dayIndex].text != separator->text || !context.isNumber(dayIndex + 1)) {
            return std::nullopt;
        }
        ++dayIndex;
    }
    if (!context.isNumber(dayIndex) || continuesGroup(context, dayIndex + 1, separator->text)) {
        return std::nullopt;
    }
    int m = *month;
    int d = static_cast<int>(t[dayIndex].value);
    if (m > 12 && d <= 12) {
        std::swap(m, d);
    }
    const int y = static_cast<int>(t[i].value);
    if (!CivilDate::isValid(y, m, d)) {
        return std::nullopt;
    }
    return dateMention(i, dayIndex + 1, y, m, d);
}

// What follows the day and month of "8/10/2012", "30.12.16", "14.3.", "8/10".
struct YearPart {
    std::optional<int> year;
    std::size_t end = 0;
    bool dayFirst = false;  // "14.3.": day and month each closed by a dot
};

std::optional<YearPart> yearAfterDayMonth(const ParseContext& context, const Token& separator, std::size_t secondEnd,
                                          bool namedMonth)
{
    const auto& t = context.tokens;
    const Token* yearSeparator = context.at(secondEnd);
    const bool separatedYear = yearSeparator != nullptr && yearSeparator->text == separator.text
                               && !yearSeparator->spaceBefore && context.isNumber(secondEnd + 1, 2, 4)
                               && !t[secondEnd + 1].spaceBefore;
    if (separatedYear && t[secondEnd + 1].digits() != 3) {
        if (continuesGroup(context, secondEnd + 2, separator.text)) {
            return std::nullopt;
        }
        return YearPart{expandYear(t[secondEnd + 1].value, t[secondEnd + 1].digits()), secondEnd + 2};
    }
    if (namedMonth && context.isNumber(secondEnd, 4, 4) && t[secondEnd].spaceBefore) {
        return YearPart{static_cast<int>(t[secondEnd].value), secondEnd + 1};
    }
    if (separator.isSymbol('.') && !namedMonth && context.isSymbol(secondEnd, '.') && !t[secondEnd].spaceBefore
        && !separatedYear
        && (context.at(secondEnd + 1) == nullptr || !t[secondEnd + 1].isNumber() || t[secondEnd + 1].spaceBefore)) {
        return YearPart{std::nullopt, secondEnd + 1, true};
    }
    if (separatedYear || (!namedMonth && !separator.isSymbol('/'))
        || continuesGroup(context, secondEnd, separator.text)) {
        return std::nullopt;
    }
    return YearPart{std::nullopt, secondEnd};
}

// Day and month first: "8/10/2012", "30.12.16", "10-August-2012", "8/10". Two numbers that both
// fit a month follow the text's order and say that they could be swapped.
std::optional<Mention> dayMonthDate(const ParseContext& context, std::size_t i)
{
    const auto& t = context.tokens;
    if (!context.isNumber(i, 1, 2)) {
        return std::nullopt;
    }
    const Token* separator = context.at(i + 1);
    if (separator == nullptr || !isDateSeparator(*separator) || separator->spaceBefore) {
        return std::nullopt;
    }
    std::size_t secondEnd = 0;
    const bool namedMonth = !context.isNumber(i + 2);
    const auto second = monthAt(context, i + 2, secondEnd);
    if (!second || (!namedMonth && t[i + 2].spaceBefore)) {
        return std::nullopt;
    }
    const auto yearPart = yearAfterDayMonth(context, *separator, secondEnd, namedMonth);
    if (!yearPart) {
        return std::nullopt;
    }
    const int first = static_cast<int>(t[i].value);
    int day = first;
    int month = *second;
    bool ambiguous = false;
    if (!namedMonth) {
        const bool dayFirst = yearPart->dayFirst || context.dayFirst;
        if (first > 12 && *second <= 12) {
            month = *second;
        } else if (*second > 12 && first <= 12) {
            day = *second;
            month = first;
        } else {
            day = dayFirst ? first : *second;
            month = dayFirst ? *second : first;
            ambiguous = first != *second && !yearPart->dayFirst;
        }
    }
    if (!CivilDate::isValid(yearPart->year.value_or(2000), month, day)) {
        return std::nullopt;
    }
    Mention mention = dateMention(i, yearPart->end, yearPart->year, month, day);
    mention.start.date.ambiguousOrder = ambiguous;
    return mention;
}

// A first day before a dash and a whole date: "06.–10.04.2026", "6-10/4".
std::optional<Mention> dayRangeDate(const ParseContext& context, std::size_t i)
{
    if (!context.isNumber(i, 1, 2)) {
        return std::nullopt;
    }
    std::size_t dash = i + 1;
    if (context.isSymbol(dash, '.') && !context.tokens[dash].spaceBefore) {
        ++dash;
    }
    if (!context.isDash(dash) || !context.isNumber(dash + 1, 1, 2)) {
        return std::nullopt;
    }
    auto range = dayMonthDate(context, dash + 1);
    const long firstDay = context.tokens[i].value;
    if (!range || firstDay < 1 || firstDay >= *range->start.date.day) {
        return std::nullopt;
    }
    range->end = range->start;
    range->start.date.day = static_cast<int>(firstDay);
    range->first = i;
    return range;
}

using NumericForm = std::optional<Mention> (*)(const ParseContext&, std::size_t);

// Four digits start the first form, one or two the others; the longer reading is tried first.
constexpr NumericForm numericForms[] = {
    yearFirstDate,  // "2015-05-25", "2014 12 28"
    dayRangeDate,   // "06.–10.04.2026"
    dayMonthDate,   // "8/10/2012", "30.12.16", "14.3."
};

}  // namespace

std::optional<Mention> parseNumericDate(const ParseContext& context, std::size_t i)
{
    const auto& t = context.tokens;
    // Every form starts with a day, a month or a year in digits.
    if (!context.isNumber(i, 1, 4)) {
        return std::nullopt;
    }
    // The middle or end of a group already read from its start: "2015-05-25" at "05".
    if (i >= 2 && context.isNumber(i, 1, 4) && isDateSeparator(t[i - 1]) && !t[i - 1].spaceBefore
        && !t[i].spaceBefore && t[i - 2].isNumber()) {
        return std::nullopt;
    }
    for (NumericForm form : numericForms) {
        if (auto mention = form(context, i)) {
            return mention;
        }
    }
    return std::nullopt;
}

std::optional<Mention> parseBareYear(const ParseContext& context, std::size_t i)
{
    if (!context.isNumber(i, 4, 4) || context.tokens[i].value < 1900 || context.tokens[i].value > 2199) {
        return std::nullopt;
    }
    if (context.at(i + 1) != nullptr && !context.tokens[i + 1].spaceBefore
        && !context.tokens[i + 1].isSymbol(',')) {
        return std::nullopt;
    }
    Mention mention;
    mention.first = i;
    mention.last = i + 1;
    mention.yearOnly = true;
    mention.start.date.year = static_cast<int>(context.tokens[i].value);
    return mention;
}

}  // namespace plumcrest::extraction
