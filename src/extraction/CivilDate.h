#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plumcrest::extraction {

// A day of the proleptic Gregorian calendar, counted in days so arithmetic stays exact.
struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;

    static std::optional<CivilDate> parse(std::string_view isoDate);
    static CivilDate fromDayNumber(long days);
    static bool isValid(int year, int month, int day);
    static int daysInMonth(int year, int month);

    long dayNumber() const;
    // 0 = Sunday … 6 = Saturday.
    int weekday() const;
    CivilDate plusDays(long days) const;
    // Keeps the day of month where it exists, else the month's last day ("Jan 31 + 1 month").
    CivilDate plusMonths(int months) const;
    std::string toString() const;

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
    friend auto operator<=>(const CivilDate& a, const CivilDate& b) { return a.dayNumber() <=> b.dayNumber(); }
};

}  // namespace plumcrest::extraction
