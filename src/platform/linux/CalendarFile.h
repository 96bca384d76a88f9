#pragma once

#include "platform/CalendarStore.h"

#include <string>
#include <string_view>

namespace plumcrest {

// RFC 5545 text of the local calendar file: CRLF line ends, lines folded at 75 octets, every
// text property escaped so that no value can start a property or a component of its own.
class CalendarFile {
public:
    // Escapes backslash, semicolon, comma and line breaks (LF, CRLF and lone CR all become \n);
    // other control characters are not allowed in a text value and are dropped. Throws
    // PlatformFailure for text that is not UTF-8.
    static std::string escapedText(std::string_view text);

    // One content line folded into physical lines of at most 75 octets, each ended by CRLF;
    // a UTF-8 sequence is never split.
    static std::string foldedLine(std::string_view line);

    // True for the zones whose times are written in UTC form (with Z) and need no VTIMEZONE.
    static bool isUtcZone(const std::string& zoneId);

    // The VEVENT component, folded. Instants are milliseconds since the Unix epoch; the zone is
    // checked against the time-zone database (PlatformFailure when unknown).
    static std::string eventComponent(const CalendarEvent& event, std::string_view uid, double stampMillis);

    // The VTIMEZONE component of the zone with its whole rule history, written by ICU.
    static std::string timeZoneComponent(const std::string& zoneId);

    // The calendar text with the event added: a new VCALENDAR when `existing` is empty, else
    // `existing` with a VTIMEZONE (if the zone has none yet) and the VEVENT spliced in. Throws
    // PlatformFailure when `existing` is not a VCALENDAR.
    static std::string withEvent(std::string_view existing, const CalendarEvent& event, std::string_view uid,
                                 double stampMillis);
};

}  // namespace plumcrest
