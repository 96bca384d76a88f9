#pragma once

#include <string>

namespace plumcrest {

// A calendar events can be saved to, as the user picks it.
struct CalendarChoice {
    std::string id;       // stable across renames: the calendar's UID, or kFileChoiceId
    std::string name;     // as the user named it; names repeat across accounts
    std::string account;  // the account or place it belongs to, empty when there is none
    bool isDefault = false;

    bool operator==(const CalendarChoice&) const = default;
};

// The id of the calendar file among the choices.
inline constexpr const char* kFileChoiceId = "file";

}  // namespace plumcrest
