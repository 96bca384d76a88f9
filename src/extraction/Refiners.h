#pragma once

#include <vector>

#include "extraction/Mention.h"
#include "extraction/ParseContext.h"

namespace plumcrest::extraction {

// Refiners rewrite the list of mentions in place, each in one pass from left to right.

// Joins neighbours that complete each other: a date and a time, a part of the day and an hour,
// a weekday and its date, a year written after the time, "+10 days" after a date.
void mergeAdjacent(const ParseContext& context, std::vector<Mention>& mentions);
// "A - B", "from A to B", "between A and B", and bare hours beside a time ("1-3pm", "11pm-2").
void buildRanges(const ParseContext& context, std::vector<Mention>& mentions);
// "3pm for 2 hours".
void attachDurations(const ParseContext& context, std::vector<Mention>& mentions);

}  // namespace plumcrest::extraction
