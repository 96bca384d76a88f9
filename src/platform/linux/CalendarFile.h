#pragma once

#include "platform/CalendarStore.h"

#include <QCoreApplication>

#include <cstddef>
#include <string>
#include <string_view>

namespace plumcrest {

// iCalendar text of one new event and of the calendar file it is added to, written and read
// with libical. Zones are named by their IANA identifiers.
class CalendarFile {
    Q_DECLARE_TR_FUNCTIONS(CalendarFile)

public:
    // The text as a calendar text value holds it: line breaks (LF, CRLF, lone CR) become LF and
    // other control characters but tab are dropped. Throws PlatformFailure for text that is not
    // UTF-8.
    static std::string cleanedText(std::string_view text);

    // A new event's UID, unique across calendars, and the current time for its stamp.
    static std::string newEventUid();
    static double nowMillis();

    // True for the zones whose times are written in UTC form (with Z) and need no VTIMEZONE.
    static bool isUtcZone(const std::string& zoneId);

    // The VEVENT component (summary, location, description, start, end, stamp and UID, nothing
    // else). Instants are milliseconds since the Unix epoch; the zone is checked against the
    // time-zone database (PlatformFailure when unknown).
    static std::string eventComponent(const CalendarEvent& event, std::string_view uid, double stampMillis);

    // The VTIMEZONE component of the zone, its TZID the IANA identifier.
    static std::string timeZoneComponent(const std::string& zoneId);

    // Deeper nesting of components than any calendar needs; libical recurses once per level.
    static constexpr std::size_t kDeepestNesting = 64;

    // The calendar text with the event added: a new VCALENDAR when `existing` is blank, else
    // every byte of `existing` as it was, with the VEVENT, after a VTIMEZONE if the file has
    // none for the zone yet, inserted before the final END:VCALENDAR line. Throws
    // PlatformFailure naming `fileName` when `existing` is not one VCALENDAR that libical reads
    // without errors, nests components deeper than kDeepestNesting, or when the result does
    // not read back with the event.
    static std::string withEvent(std::string_view existing, const CalendarEvent& event, std::string_view uid,
                                 double stampMillis, const std::string& fileName);
};

}  // namespace plumcrest
