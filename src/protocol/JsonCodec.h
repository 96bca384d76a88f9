#pragma once

#include "model/CalendarEventDetails.h"
#include "protocol/WireMessages.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace plumcrest {

// A body that is not a valid message: not JSON, a required key missing, or a value of the wrong
// type. The text names the key at fault.
class JsonDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Compact JSON in field order; absent optionals are left out, never written as null, and so are
// the event record's optional keys that hold their default.
std::string encodeJson(const CalendarEventDetails& details);
std::string encodeJson(const InstallRequest& message);
std::string encodeJson(const InstallResponse& message);
std::string encodeJson(const TextConversionRequest& message);
std::string encodeJson(const TextConversionResponse& message);

// Strict reading: required keys present with their type, optionals missing or null meaning
// absent, unknown keys ignored. Throws JsonDecodeError.
template <class Message>
Message decodeJson(std::string_view body);

template <> CalendarEventDetails decodeJson<CalendarEventDetails>(std::string_view body);
template <> InstallRequest decodeJson<InstallRequest>(std::string_view body);
template <> InstallResponse decodeJson<InstallResponse>(std::string_view body);
template <> TextConversionRequest decodeJson<TextConversionRequest>(std::string_view body);
template <> TextConversionResponse decodeJson<TextConversionResponse>(std::string_view body);

}  // namespace plumcrest
