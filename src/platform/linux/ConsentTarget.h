#pragma once

#include <string>

namespace plumcrest {

// Where the events that a grant of calendar access lets in will go, for the question to name.
struct ConsentTarget {
    enum class Kind { calendarFile, serviceCalendar };

    Kind kind = Kind::calendarFile;
    // The file's path, or the calendar's name as the calendar service shows it.
    std::string name;

    friend bool operator==(const ConsentTarget&, const ConsentTarget&) = default;
};

}  // namespace plumcrest
