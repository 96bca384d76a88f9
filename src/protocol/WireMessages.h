#pragma once

#include "model/CalendarEventDetails.h"

#include <cstdint>
#include <optional>
#include <string>

namespace plumcrest {

// The four messages of the backend's two functions, "on-install" and "text-conversion".

struct InstallRequest {
    static constexpr const char* defaultBrowser = "Linux App";

    std::string browser = defaultBrowser;
    std::string extensionVersion;
    std::optional<std::string> email;
};

struct InstallResponse {
    std::string anonymizedKey;
};

struct TextConversionRequest {
    std::string text;
    std::string referenceDate;
    std::string referenceTimezone;
    std::string anonymizedKey;
};

struct TextConversionResponse {
    bool success = false;
    std::optional<CalendarEventDetails> details;
    std::optional<std::int64_t> conversionsToday;
    std::optional<std::int64_t> conversionsThisWeek;
    std::optional<std::int64_t> totalConversions;
    std::optional<std::string> userMessage;
    std::optional<std::string> error;
};

}  // namespace plumcrest
