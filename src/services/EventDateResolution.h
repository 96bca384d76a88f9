#pragma once

#include "model/CalendarEventDetails.h"

#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plumcrest {

// An absolute point in time; event texts have minute precision, ICU counts milliseconds.
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

// Zones are immutable once made, so a range can share its zone with every copy.
using TimeZoneHandle = std::shared_ptr<const icu::TimeZone>;

// Supplies the zone used when an event names none or an unknown one. It is asked at the moment
// of each resolution, so a change of the system zone is seen by the next call.
using CurrentTimeZone = std::function<TimeZoneHandle()>;

// An event's start and end instants and the zone its wall-clock texts were read in.
// Every value returned by resolvedDateRange ends at least 30 minutes after it starts.
struct ResolvedDateRange {
    Instant startDate;
    Instant endDate;
    TimeZoneHandle timeZone;

    // The zone's identifier, as Europe/Berlin.
    std::string timeZoneId() const;
};

// The zone of the time-zone database with this identifier, or null when there is none:
// empty, misspelt and made-up offset identifiers ("GMT+5") all answer null.
TimeZoneHandle timeZoneNamed(std::string_view identifier);

// The current zone for resolutions, always the one of this identifier (a command-line run, tests).
CurrentTimeZone fixedTimeZone(std::string identifier);

// A Gregorian calendar fit for reading event texts (the calendar every resolution uses).
std::unique_ptr<icu::Calendar> gregorianCalendar();

// Reads the event's texts with the defaults for what is missing: start time 09:00; without end
// date and end time, an end exactly one hour after the start; otherwise the end date defaults to
// the start date, or to the next day when only an end time before the start time is given, and
// the end time to one hour after the start time; then at least 30 minutes.
// Throws AppError::invalidDates() when a date or time text cannot be read.
ResolvedDateRange resolvedDateRange(const CalendarEventDetails& details, const CurrentTimeZone& currentTimeZone);

// The instant that "date time" denotes on the wall clock of the zone. The texts must be exactly
// "yyyy-MM-dd" and "HH:mm": two-digit fields, ASCII digits, nothing before, between or after. A time skipped by a daylight-saving change moves forward by the
// gap; a repeated one means its first occurrence. Throws AppError::invalidDates().
Instant eventDate(std::string_view date, std::string_view time, const icu::TimeZone& zone,
                  const icu::Calendar& calendar);

// The wall-clock time ("HH:mm") in the zone one hour after the start.
std::string fallbackEndTime(Instant start, const icu::TimeZone& zone);

}  // namespace plumcrest
