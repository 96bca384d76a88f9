#pragma once

#include "services/EventDateResolution.h"

#include <string>
#include <string_view>

namespace plumcrest {

// The instant written with a UTS #35 pattern on the zone's wall clock, under en_US_POSIX.
std::string formattedInstant(Instant instant, std::string_view pattern, const icu::TimeZone& zone);

// "20250314T090000Z": the instant in UTC.
std::string utcCompactTimestamp(Instant instant);

// "2025-03-14T10:00:00+01:00": RFC 3339 with the zone's offset at that instant, Z for offset zero.
std::string isoTimestamp(Instant instant, const icu::TimeZone& zone);

// "20250314T100000": the zone's wall-clock time, no zone designator.
std::string localCompactTimestamp(Instant instant, const icu::TimeZone& zone);

}  // namespace plumcrest
