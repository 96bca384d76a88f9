#pragma once

#include <string_view>

#include "extraction/Resolver.h"

namespace plumcrest::extraction {

// Moves the end of a span written on another zone's clock onto the event's clock: a flight that
// leaves at 10:45 Paris time and lands at 12:35 Montréal time ends at 18:35 in Paris. Unknown
// zones leave the span as it is.
void shiftEndToZone(ResolvedSpan& span, std::string_view endZone, std::string_view eventZone);

}  // namespace plumcrest::extraction
