#pragma once

#include <optional>
#include <string>

namespace plumcrest {

// One destination button of the panel.
struct CalendarDestinationLink {
    enum class DestinationKind { localCalendar, browser };

    std::string id;
    std::string title;
    std::string subtitle;
    std::optional<std::string> url;  // absent for the local calendar
    DestinationKind kind = DestinationKind::browser;
};

}  // namespace plumcrest
