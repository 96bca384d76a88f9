#pragma once

#include "services/EventDateResolution.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>

namespace plumcrest::test {

inline Instant utc(int year, unsigned month, unsigned day, int hour, int minute)
{
    return std::chrono::sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day))
           + std::chrono::hours(hour) + std::chrono::minutes(minute);
}

inline TimeZoneHandle zone(std::string_view identifier)
{
    auto found = timeZoneNamed(identifier);
    EXPECT_TRUE(found) << identifier;
    return found;
}

// A current zone that differs from the host's, so a fallback to it is visible.
inline CurrentTimeZone pinnedZone(std::string_view identifier)
{
    return [handle = zone(identifier)] { return handle; };
}

}  // namespace plumcrest::test
