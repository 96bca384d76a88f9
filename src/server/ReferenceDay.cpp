#include "server/ReferenceDay.h"

#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

namespace plumcrest::server {

namespace {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int digitsAt(std::string_view text, std::size_t from, std::size_t count)
{
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

void appendPadded(std::string& out, int value, int width)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(static_cast<std::size_t>(std::max<std::ptrdiff_t>(width - (end - digits), 0)), '0');
    out.append(digits, end);
}

}  // namespace

std::optional<std::chrono::year_month_day> parseReferenceDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!isDigit(text[i])) {
            return std::nullopt;
        }
    }
    const std::chrono::year_month_day day{std::chrono::year{digitsAt(text, 0, 4)},
                                          std::chrono::month{static_cast<unsigned>(digitsAt(text, 5, 2))},
                                          std::chrono::day{static_cast<unsigned>(digitsAt(text, 8, 2))}};
    if (!day.ok()) {
        return std::nullopt;
    }
    return day;
}

std::string isoWeekOf(std::chrono::year_month_day day)
{
    using namespace std::chrono;
    const sys_days date{day};
    const unsigned isoWeekday = weekday{date}.iso_encoding();
    const sys_days thursday = date + days{4 - static_cast<int>(isoWeekday)};
    const year weekYear = year_month_day{thursday}.year();
    const auto week = (thursday - sys_days{weekYear / January / 1}).count() / 7 + 1;
    // As "%04d-W%02d" would write it, without printf's cost on every conversion.
    std::string text;
    const int yearNumber = static_cast<int>(weekYear);
    if (yearNumber < 0) {
        text += '-';
    }
    appendPadded(text, std::abs(yearNumber), yearNumber < 0 ? 3 : 4);
    text += "-W";
    appendPadded(text, static_cast<int>(week), 2);
    return text;
}

bool isKnownTimeZone(std::string_view id)
{
    // ICU's own lookup goes through a cache behind a process-wide lock; the set of its system
    // identifiers is built once and then only read.
    static const std::unordered_set<std::string, StringHash, std::equal_to<>> known = [] {
        std::unordered_set<std::string, StringHash, std::equal_to<>> ids;
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::StringEnumeration> all(icu::TimeZone::createEnumeration(status));
        for (const icu::UnicodeString* next = all ? all->snext(status) : nullptr; U_SUCCESS(status) && next;
             next = all->snext(status)) {
            icu::UnicodeString canonical;
            UBool isSystemId = false;
            UErrorCode canonicalStatus = U_ZERO_ERROR;
            icu::TimeZone::getCanonicalID(*next, canonical, isSystemId, canonicalStatus);
            if (U_SUCCESS(canonicalStatus) && isSystemId && canonical != icu::UnicodeString(u"Etc/Unknown")) {
                std::string utf8;
                ids.insert(next->toUTF8String(utf8));
            }
        }
        return ids;
    }();
    return known.contains(id);
}

}  // namespace plumcrest::server
