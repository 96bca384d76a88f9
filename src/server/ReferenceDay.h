#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace plumcrest::server {

// A real Gregorian date written exactly "yyyy-MM-dd" in ASCII digits, or nothing.
std::optional<std::chrono::year_month_day> parseReferenceDate(std::string_view text);

// The ISO 8601 week that holds the day, as "YYYY-Www" (the week's own year: 2027-01-01 is in 2026-W53).
std::string isoWeekOf(std::chrono::year_month_day day);

// True for a time-zone database identifier that ICU knows; "Etc/Unknown" and empty are refused.
bool isKnownTimeZone(std::string_view id);

}  // namespace plumcrest::server
