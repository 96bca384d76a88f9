#include "extraction/CivilDate.h"

#include <algorithm>
#include <cstdio>

namespace plumcrest::extraction {

namespace {

bool isLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

std::optional<CivilDate> CivilDate::parse(std::string_view isoDate)
{
    if (isoDate.size() != 10 || isoDate[4] != '-' || isoDate[7] != '-') {
        return std::nullopt;
    }
    // The digits from `from`, or -1 where any is none.
    auto number = [&](std::size_t from, std::size_t length) {
        int value = 0;
        for (std::size_t at = from; at < from + length; ++at) {
            const char digit = isoDate[at];
            if (digit < '0' || digit > '9') {
                return -1;
            }
            value = value * 10 + (digit - '0');
        }
        return value;
    };
    CivilDate date{number(0, 4), number(5, 2), number(8, 2)};
    if (!isValid(date.year, date.month, date.day)) {
        return std::nullopt;
    }
    return date;
}

bool CivilDate::isValid(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

int CivilDate::daysInMonth(int year, int month)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && isLeap(year) ? 29 : lengths[month - 1];
}

// Days since 1970-01-01 (H. Hinnant's civil-from-days algorithm).
long CivilDate::dayNumber() const
{
    const long y = month <= 2 ? year - 1 : year;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yearOfEra = y - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate CivilDate::fromDayNumber(long days)
{
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long mp = (5 * dayOfYear + 2) / 153;
    const int d = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (m <= 2 ? 1 : 0)), m, d};
}

int CivilDate::weekday() const
{
    const long days = dayNumber();
    return static_cast<int>(days >= -4 ? (days + 4) % 7 : (days + 5) % 7 + 6);
}

CivilDate CivilDate::plusDays(long days) const
{
    return fromDayNumber(dayNumber() + days);
}

CivilDate CivilDate::plusMonths(int months) const
{
    long total = static_cast<long>(year) * 12 + (month - 1) + months;
    CivilDate result{static_cast<int>(total / 12), static_cast<int>(total % 12) + 1, day};
    result.day = std::min(day, daysInMonth(result.year, result.month));
    return result;
}

std::string CivilDate::toString() const
{
    // Written digit by digit: every answer has a date or two, and printf's reading of its
    // format costs several times the writing. Fields no date of the calendar has keep printf's form.
    if (year < 0 || year > 9999 || month < 0 || month > 99 || day < 0 || day > 99) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
        return buffer;
    }
    std::string out = "0000-00-00";
    out[0] = static_cast<char>('0' + year / 1000);
    out[1] = static_cast<char>('0' + year / 100 % 10);
    out[2] = static_cast<char>('0' + year / 10 % 10);
    out[3] = static_cast<char>('0' + year % 10);
    out[5] = static_cast<char>('0' + month / 10);
    out[6] = static_cast<char>('0' + month % 10);
    out[8] = static_cast<char>('0' + day / 10);
    out[9] = static_cast<char>('0' + day % 10);
    return out;
}

}  // namespace plumcrest::extraction
