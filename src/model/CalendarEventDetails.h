#pragma once

#include <string>

namespace plumcrest {

// The event record: texts, empty meaning "not given". It neither validates nor normalises; date
// resolution and the link builders interpret the texts. Its members are listed again only by the
// wire's key table and the panel's field table, which the build checks against this record. A
// member added later gets a default (`{}` at least), so records built by position stay complete.
struct CalendarEventDetails {
    std::string title;
    std::string description;
    std::string location;
    std::string startDate;
    std::string endDate;
    std::string startTime;
    std::string endTime;
    std::string timeZone;

    // The record installed at start and before every capture: empty but for the zone.
    static CalendarEventDetails blank(std::string currentTimeZone);

    // Member by member, with canonically equivalent texts counting as equal.
    friend bool operator==(const CalendarEventDetails& a, const CalendarEventDetails& b);
};

}  // namespace plumcrest
