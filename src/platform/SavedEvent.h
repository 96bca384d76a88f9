#pragma once

#include <optional>
#include <string>

namespace plumcrest {

// Where a save put the event.
struct SavedEvent {
    enum class Place { calendarService, calendarFile };

    Place place = Place::calendarFile;
    std::string calendarName;
    // The calendar file's path, for the file.
    std::string file;
    // Set when the event did not go where it was meant to, saying where it went instead.
    std::optional<std::string> notice;
};

}  // namespace plumcrest
