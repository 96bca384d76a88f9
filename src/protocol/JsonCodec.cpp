#include "protocol/JsonCodec.h"

#include <boost/json.hpp>

namespace plumcrest {

namespace json = boost::json;

namespace {

// Nesting deeper than any message needs is refused before it costs stack or memory.
constexpr std::size_t kMaxDepth = 8;
// Messages are small: parsed and built in a buffer on the stack, they spare the heap; a larger
// one continues on the heap.
constexpr std::size_t kScratchBytes = 4096;

// Hands the body's top-level object to `read`, which copies out what it needs: the object lives
// only for the call.
template <class Read>
auto readObject(std::string_view body, Read read)
{
    unsigned char scratch[kScratchBytes];
    json::monotonic_resource resource(scratch, sizeof scratch);
    json::parse_options options;
    options.max_depth = kMaxDepth;
    boost::system::error_code ec;
    const json::value value = json::parse(body, ec, &resource, options);
    if (ec) {
        throw JsonDecodeError("The body is not valid JSON: " + ec.message() + ".");
    }
    if (!value.is_object()) {
        throw JsonDecodeError("The body is not a JSON object.");
    }
    return read(value.as_object());
}

template <class Build>
std::string writeObject(Build build)
{
    unsigned char scratch[kScratchBytes];
    json::monotonic_resource resource(scratch, sizeof scratch);
    json::object object(&resource);
    build(object);
    return json::serialize(object);
}

const json::value* present(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && !value->is_null() ? value : nullptr;
}

[[noreturn]] void wrongType(std::string_view key, std::string_view type)
{
    throw JsonDecodeError("The key \"" + std::string(key) + "\" must hold " + std::string(type) + ".");
}

const json::value& required(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    if (!value) {
        throw JsonDecodeError("The required key \"" + std::string(key) + "\" is missing.");
    }
    return *value;
}

std::string requiredString(const json::object& object, std::string_view key)
{
    const auto& value = required(object, key);
    if (!value.is_string()) {
        wrongType(key, "a string");
    }
    return std::string(value.as_string());
}

bool requiredBool(const json::object& object, std::string_view key)
{
    const auto& value = required(object, key);
    if (!value.is_bool()) {
        wrongType(key, "a boolean");
    }
    return value.as_bool();
}

std::optional<std::string> optionalString(const json::object& object, std::string_view key)
{
    const auto* value = present(object, key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        wrongType(key, "a string");
    }
    return std::string(value->as_string());
}

std::optional<std::int64_t> optionalInteger(const json::object& object, std::string_view key)
{
    const auto* value = present(object, key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_int64()) {
        wrongType(key, "a signed 64-bit integer");
    }
    return value->as_int64();
}

CalendarEventDetails detailsFrom(const json::object& object)
{
    return CalendarEventDetails{
        requiredString(object, "title"),     requiredString(object, "description"), requiredString(object, "location"),
        requiredString(object, "startDate"), requiredString(object, "endDate"),     requiredString(object, "startTime"),
        requiredString(object, "endTime"),   requiredString(object, "timeZone"),
    };
}

json::object detailsObject(const CalendarEventDetails& details, json::storage_ptr storage)
{
    json::object object(std::move(storage));
    object["title"] = details.title;
    object["description"] = details.description;
    object["location"] = details.location;
    object["startDate"] = details.startDate;
    object["endDate"] = details.endDate;
    object["startTime"] = details.startTime;
    object["endTime"] = details.endTime;
    object["timeZone"] = details.timeZone;
    return object;
}

template <class T>
void putOptional(json::object& object, std::string_view key, const std::optional<T>& value)
{
    if (value) {
        object[key] = *value;
    }
}

}  // namespace

std::string encodeJson(const CalendarEventDetails& details)
{
    return writeObject([&](json::object& object) { object = detailsObject(details, object.storage()); });
}

std::string encodeJson(const InstallRequest& message)
{
    return writeObject([&](json::object& object) {
        object["browser"] = message.browser;
        object["extension_version"] = message.extensionVersion;
        putOptional(object, "email", message.email);
    });
}

std::string encodeJson(const InstallResponse& message)
{
    return writeObject([&](json::object& object) { object["anonymized_key"] = message.anonymizedKey; });
}

std::string encodeJson(const TextConversionRequest& message)
{
    return writeObject([&](json::object& object) {
        object["text"] = message.text;
        object["referenceDate"] = message.referenceDate;
        object["referenceTimezone"] = message.referenceTimezone;
        object["anonymized_key"] = message.anonymizedKey;
    });
}

std::string encodeJson(const TextConversionResponse& message)
{
    return writeObject([&](json::object& object) {
        object["success"] = message.success;
        if (message.details) {
            object["details"] = detailsObject(*message.details, object.storage());
        }
        putOptional(object, "conversions_today", message.conversionsToday);
        putOptional(object, "conversions_this_week", message.conversionsThisWeek);
        putOptional(object, "total_conversions", message.totalConversions);
        putOptional(object, "user_message", message.userMessage);
        putOptional(object, "error", message.error);
    });
}

template <>
CalendarEventDetails decodeJson<CalendarEventDetails>(std::string_view body)
{
    return readObject(body, detailsFrom);
}

template <>
InstallRequest decodeJson<InstallRequest>(std::string_view body)
{
    return readObject(body, [](const json::object& object) {
        InstallRequest message;
        message.browser = requiredString(object, "browser");
        message.extensionVersion = requiredString(object, "extension_version");
        message.email = optionalString(object, "email");
        return message;
    });
}

template <>
InstallResponse decodeJson<InstallResponse>(std::string_view body)
{
    return readObject(body,
                      [](const json::object& object) { return InstallResponse{requiredString(object, "anonymized_key")}; });
}

template <>
TextConversionRequest decodeJson<TextConversionRequest>(std::string_view body)
{
    return readObject(body, [](const json::object& object) {
        return TextConversionRequest{requiredString(object, "text"), requiredString(object, "referenceDate"),
                                     requiredString(object, "referenceTimezone"), requiredString(object, "anonymized_key")};
    });
}

template <>
TextConversionResponse decodeJson<TextConversionResponse>(std::string_view body)
{
    return readObject(body, [](const json::object& object) {
        TextConversionResponse message;
        message.success = requiredBool(object, "success");
        if (const auto* details = present(object, "details")) {
            if (!details->is_object()) {
                wrongType("details", "an event object");
            }
            message.details = detailsFrom(details->as_object());
        }
        message.conversionsToday = optionalInteger(object, "conversions_today");
        message.conversionsThisWeek = optionalInteger(object, "conversions_this_week");
        message.totalConversions = optionalInteger(object, "total_conversions");
        message.userMessage = optionalString(object, "user_message");
        message.error = optionalString(object, "error");
        return message;
    });
}

}  // namespace plumcrest
