#include "extraction/CivilDate.h"
#include "extraction/ParseContext.h"

#include <memory>
#include <string>
#include <unordered_map>

#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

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
bool continuesGroup(const ParseContext& context, std::size_t i, const std::string& separator)
{
    return i + 1 < context.size() && context.tokens[i].kind == Token::Kind::symbol && context.tokens[i].text == separator
           && !context.tokens[i].spaceBefore && context.tokens[i + 1].isNumber() && !context.tokens[i + 1].spaceBefore;
}

bool regionReadsDayFirst(std::string_view zoneId)
{
    UErrorCode status = U_ZERO_ERROR;
    char region[8] = {};
    icu::TimeZone::getRegion(icu::UnicodeString::fromUTF8(icu::StringPiece(zoneId.data(), static_cast<int32_t>(zoneId.size()))),
                             region, sizeof region, status);
    if (U_FAILURE(status) || region[0] == '\0' || std::string_view(region) == "001") {
        return false;
    }
    static constexpr std::string_view monthFirstRegions[] = {"US", "PR", "GU", "VI", "AS", "MP", "UM",
                                                             "FM", "MH", "PW", "PH"};
    for (std::string_view code : monthFirstRegions) {
        if (code == region) {
            return false;
        }
    }
    return true;
}

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// The answer for every zone id ICU knows, worked out once: asking ICU for a zone's region
// costs more than the rest of reading a short text.
const std::unordered_map<std::string, bool, StringHash, std::equal_to<>>& dayFirstByZone()
{
    static const auto table = [] {
        std::unordered_map<std::string, bool, StringHash, std::equal_to<>> zones;
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::StringEnumeration> ids(icu::TimeZone::createEnumeration(status));
        if (U_FAILURE(status) || !ids) {
            return zones;
        }
        while (const icu::UnicodeString* id = ids->snext(status)) {
            if (U_FAILURE(status)) {
                break;
            }
            std::string zone;
            id->toUTF8String(zone);
            const bool dayFirst = regionReadsDayFirst(zone);
            zones.emplace(std::move(zone), dayFirst);
        }
        return zones;
    }();
    return table;
}

}  // namespace

bool readsDayFirst(Language language, std::string_view zoneId)
{
    if (language != Language::english) {
        return true;
    }
    const auto& zones = dayFirstByZone();
    if (const auto found = zones.find(zoneId); found != zones.end()) {
        return found->second;
    }
    return regionReadsDayFirst(zoneId);
}

int expandYear(long value, std::size_t digits)
{
    if (digits == 2) {
        return static_cast<int>(value < 50 ? 2000 + value : 1900 + value);
    }
    return static_cast<int>(value);
}

std::optional<Mention> parseNumericDate(const ParseContext& context, std::size_t i)
{
    const auto& t = context.tokens;
    if (!context.isNumber(i, 1, 4)) {
        return std::nullopt;
    }
    if (i >= 2 && isDateSeparator(t[i - 1]) && !t[i - 1].spaceBefore && !t[i].spaceBefore && t[i - 2].isNumber()) {
        return std::nullopt;
    }
    Mention mention;
    mention.first = i;
    DateParts& date = mention.start.date;

    // Year first: 2015-05-25, 2012/Aug/10, 2014 12 28.
    if (t[i].digits() == 4) {
        const Token* separator = context.at(i + 1);
        std::size_t monthEnd = 0;
        if (separator == nullptr) {
            return std::nullopt;
        }
        const bool spaced = separator->isNumber() && separator->spaceBefore;
        const std::size_t monthIndex = spaced ? i + 1 : i + 2;
        if (!spaced && (!isDateSeparator(*separator) || separator->spaceBefore)) {
            return std::nullopt;
        }
        const auto month = monthAt(context, monthIndex, monthEnd);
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
        date.year = y;
        date.month = m;
        date.day = d;
        mention.last = dayIndex + 1;
        return mention;
    }

    // Day and month first: 8/10/2012, 30.12.16, 10-August-2012, 8/10.
    if (t[i].digits() > 2) {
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
    std::optional<int> year;
    bool forceDayFirst = false;
    std::size_t end = secondEnd;
    const Token* yearSeparator = context.at(secondEnd);
    const bool separatedYear = yearSeparator != nullptr && yearSeparator->text == separator->text
                               && !yearSeparator->spaceBefore && context.isNumber(secondEnd + 1, 2, 4)
                               && !t[secondEnd + 1].spaceBefore;
    const bool spacedYear = namedMonth && context.isNumber(secondEnd, 4, 4) && t[secondEnd].spaceBefore;
    if (separatedYear && t[secondEnd + 1].digits() != 3) {
        if (continuesGroup(context, secondEnd + 2, separator->text)) {
            return std::nullopt;
        }
        year = expandYear(t[secondEnd + 1].value, t[secondEnd + 1].digits());
        end = secondEnd + 2;
    } else if (spacedYear) {
        year = static_cast<int>(t[secondEnd].value);
        end = secondEnd + 1;
    } else if (separator->isSymbol('.') && !namedMonth && context.isSymbol(secondEnd, '.') && !t[secondEnd].spaceBefore && !separatedYear
               && (context.at(secondEnd + 1) == nullptr || !t[secondEnd + 1].isNumber() || t[secondEnd + 1].spaceBefore)) {
        // "14.3.": day and month each closed by a dot, always day first.
        end = secondEnd + 1;
        forceDayFirst = true;
    } else if (separatedYear || (!namedMonth && !separator->isSymbol('/'))) {
        return std::nullopt;
    } else if (continuesGroup(context, secondEnd, separator->text)) {
        return std::nullopt;
    }

    int first = static_cast<int>(t[i].value);
    int secondValue = *second;
    int day = first;
    int month = secondValue;
    if (!namedMonth) {
        const bool dayFirst = forceDayFirst || context.dayFirst;
        if (first > 12 && secondValue <= 12) {
            day = first;
            month = secondValue;
        } else if (secondValue > 12 && first <= 12) {
            day = secondValue;
            month = first;
        } else {
            day = dayFirst ? first : secondValue;
            month = dayFirst ? secondValue : first;
            date.ambiguousOrder = first != secondValue && !forceDayFirst;
        }
    }
    if (!CivilDate::isValid(year.value_or(2000), month, day)) {
        return std::nullopt;
    }
    date.year = year;
    date.month = month;
    date.day = day;
    mention.last = end;
    return mention;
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
