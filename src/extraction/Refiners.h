#pragma once

#include <vector>

#include "extraction/Mention.h"
#include "extraction/ParseContext.h"

namespace plumcrest::extraction {

// Refiners rewrite the list of mentions in place, each in one pass from left to right.

// Whether a word of this kind stands within the mention or a few tokens before it on its line:
// "ab 10:04", "Dep 10:00", "Abfahrt: 10:04", "Doors 7pm", "Check-in: Fri".
bool introducedBy(const ParseContext& context, const Mention& mention, Term::Kind kind);

// Joins neighbours that complete each other: a date and a time, a part of the day and an hour,
// a weekday and its date, a year written after the time, "+10 days" after a date.
void mergeAdjacent(const ParseContext& context, std::vector<Mention>& mentions);
// "A - B", "from A to B", "between A and B", and bare hours beside a time ("1-3pm", "11pm-2").
void buildRanges(const ParseContext& context, std::vector<Mention>& mentions);
// A departure and the arrival after it, or an arrival and the departure after it, are one range:
// "Dep 10:00 / Arr 11:55", "ab 10:04 … an 14:21", "leaves at 8.45am, returning at 3.30pm",
// "Check-in: 12 March … Check-out: 14 March", "Abholung: 09.04. … Rückgabe: 12.04.".
void joinJourneys(const ParseContext& context, std::vector<Mention>& mentions);
// A length gives the end of the nearest time before it that has none, else of the next one:
// "3pm for 2 hours", "15:40 (45 min)", "Dauer: 90 Minuten" on a line of its own.
void attachDurations(const ParseContext& context, std::vector<Mention>& mentions);

}  // namespace plumcrest::extraction
