#pragma once

#include "model/CalendarEventDetails.h"

#include <optional>
#include <string>
#include <string_view>

namespace plumcrest::extraction {

struct ExtractionResult {
    CalendarEventDetails details;
    // One of the notices of Notices.h, for the user to check the form.
    std::optional<std::string> notice;
};

// Turns a text into an event record. Pure and thread-safe. referenceDate is "yyyy-MM-dd" (the
// user's local day), referenceZone an IANA zone id; any byte sequence is accepted as text.
ExtractionResult extractEvent(std::string_view text, std::string_view referenceDate, std::string_view referenceZone);

}  // namespace plumcrest::extraction
