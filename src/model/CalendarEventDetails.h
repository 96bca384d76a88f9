#pragma once

#include <string>

namespace plumcrest {

// The event record: eight texts, empty meaning "not given". It neither validates nor
// normalises; date resolution and the link builders interpret the texts.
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

    // Field by field in order, with canonically equivalent texts counting as equal.
    friend bool operator==(const CalendarEventDetails& a, const CalendarEventDetails& b);
};

}  // namespace plumcrest
