#pragma once

#include "model/CalendarEventDetails.h"

#include <optional>
#include <string>

namespace plumcrest {

// What a conversion gives the panel: the event, when the text held one, and the notice that
// goes with it (in English where it is one of our own texts).
struct ConvertedEvent {
    std::optional<CalendarEventDetails> details;
    std::optional<std::string> userMessage;
};

}  // namespace plumcrest
