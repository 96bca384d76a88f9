#pragma once

#include <optional>
#include <string>

#include "extraction/CivilDate.h"
#include "extraction/Mention.h"

namespace plumcrest::extraction {

struct ResolvedSpan {
    std::string startDate;
    std::string startTime;
    std::string endDate;
    std::string endTime;
};

// Turns a mention into dates and times against the reference day: a date without a year is
// the next occurrence on or after the reference day, an end is on or after its start, and an
// hour takes its meridiem or part of the day.
ResolvedSpan resolve(const Mention& mention, const CivilDate& reference);

// "HH:MM" for minutes after midnight.
std::string clockText(int minutes);

// The 24-hour clock of a time, or nothing when the time states no hour.
std::optional<int> hourOf(const TimeParts& time);

}  // namespace plumcrest::extraction
