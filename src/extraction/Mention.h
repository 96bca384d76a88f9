#pragma once

#include <cstddef>
#include <optional>

#include "extraction/LanguageRules.h"

namespace plumcrest::extraction {

// The date half of a moment. Only what the text states is set, so a guessed value never
// passes for a stated one; the resolver fills the rest from the reference date.
struct DateParts {
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;
    std::optional<int> weekday;  // 0 = Sunday
    int weekShift = 0;           // "next Friday" 1, "last Friday" -1
    bool relative = false;       // counted from the reference date ("today", "in 3 days")
    bool nextWorkday = false;
    int days = 0;
    int weeks = 0;
    int months = 0;
    int years = 0;
    bool ambiguousOrder = false;  // numeric day and month that could be swapped
    bool lastDay = false;         // the month's last day, whichever it is: "end of February"

    bool hasDate() const { return relative || weekday || day || nextWorkday; }
    bool hasAnything() const { return hasDate() || year || month || day; }
};

struct TimeParts {
    std::optional<int> hour;
    int minute = 0;
    std::optional<int> meridiem;  // 0 am, 1 pm
    DayPart dayPart = noDayPart;
    bool midnight = false;
    bool written24 = false;  // "15:00", "7h30": a clock face reading, never shifted by twelve hours
    bool leadingZero = false;  // "01:00", "0930 hrs": a 24-hour clock, even for an hour before ten

    bool hasTime() const { return hour.has_value(); }
};

struct Moment {
    DateParts date;
    TimeParts time;
};

// One recognised phrase: the tokens it covers and what it means.
struct Mention {
    std::size_t first = 0;  // token range [first, last)
    std::size_t last = 0;
    Moment start;
    std::optional<Moment> end;
    std::optional<int> durationMinutes;
    bool yearOnly = false;
    // The token after the end's own words, where the end is written apart from the start
    // ("Départ 10:45 · Arrivée 12:35 (heure de Montréal)"); 0 where it is not.
    std::size_t endLast = 0;

    bool hasDate() const { return start.date.hasDate() || (end && end->date.hasDate()); }
    bool hasTime() const { return start.time.hasTime() || (end && end->time.hasTime()); }
    bool dayPartOnly() const
    {
        return !hasDate() && !hasTime() && !yearOnly && start.time.dayPart != noDayPart;
    }
};

}  // namespace plumcrest::extraction
