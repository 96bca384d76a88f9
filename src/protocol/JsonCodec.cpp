#include "protocol/JsonCodec.h"

#include <boost/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace plumcrest {

namespace json = boost::json;

namespace {

// Nesting deeper than any message needs is refused before it costs stack or memory.
constexpr std::size_t kMaxDepth = 8;
// Messages are small: parsed in a buffer on the stack, they spare the heap; a larger one
// continues on the heap.
constexpr std::size_t kScratchBytes = 4096;
// Enough for most answers in one allocation.
constexpr std::size_t kTypicalMessageBytes = 512;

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

// Writes one object's members in order straight into the text: building a DOM only to
// serialize it costs more than the rest of a conversion's JSON.
class ObjectWriter {
public:
    explicit ObjectWriter(std::string& out)
        : m_out(out)
    {
        m_out += '{';
    }
    ~ObjectWriter() { m_out += '}'; }
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;

    void put(std::string_view key, std::string_view value)
    {
        name(key);
        // Most values need no escape: Boost.JSON escapes only these characters.
        if (std::none_of(value.begin(), value.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\'; })) {
            m_out += '"';
            m_out += value;
            m_out += '"';
            return;
        }
        m_serializer.reset(value);
        char chunk[512];
        while (!m_serializer.done()) {
            m_out += m_serializer.read(chunk, sizeof chunk);
        }
    }
    void put(std::string_view key, const std::string& value) { put(key, std::string_view(value)); }
    // A literal would otherwise be taken for a boolean.
    void put(std::string_view key, const char* value) = delete;
    void put(std::string_view key, std::int64_t value)
    {
        name(key);
        char digits[24];
        m_out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }
    void put(std::string_view key, bool value)
    {
        name(key);
        m_out += value ? "true" : "false";
    }
    template <class T>
    void putOptional(std::string_view key, const std::optional<T>& value)
    {
        if (value) {
            put(key, *value);
        }
    }
    void put(std::string_view key, const CalendarEventDetails& details)
    {
        name(key);
        ObjectWriter inner(m_out);
        inner.putMembers(details);
    }
    void putMembers(const CalendarEventDetails& details)
    {
        put("title", details.title);
        put("description", details.description);
        put("location", details.location);
        put("startDate", details.startDate);
        put("endDate", details.endDate);
        put("startTime", details.startTime);
        put("endTime", details.endTime);
        put("timeZone", details.timeZone);
    }

private:
    // Keys are the messages' own names, which need no escaping.
    void name(std::string_view key)
    {
        if (!m_first) {
            m_out += ',';
        }
        m_first = false;
        m_out += '"';
        m_out += key;
        m_out += "\":";
    }

    std::string& m_out;
    bool m_first = true;
    json::serializer m_serializer;
};

template <class Build>
std::string writeObject(Build build)
{
    std::string out;
    out.reserve(kTypicalMessageBytes);
    {
        ObjectWriter writer(out);
        build(writer);
    }
    return out;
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

}  // namespace

std::string encodeJson(const CalendarEventDetails& details)
{
    return writeObject([&](ObjectWriter& object) { object.putMembers(details); });
}

std::string encodeJson(const InstallRequest& message)
{
    return writeObject([&](ObjectWriter& object) {
        object.put("browser", message.browser);
        object.put("extension_version", message.extensionVersion);
        object.putOptional("email", message.email);
    });
}

std::string encodeJson(const InstallResponse& message)
{
    return writeObject([&](ObjectWriter& object) { object.put("anonymized_key", message.anonymizedKey); });
}

std::string encodeJson(const TextConversionRequest& message)
{
    return writeObject([&](ObjectWriter& object) {
        object.put("text", message.text);
        object.put("referenceDate", message.referenceDate);
        object.put("referenceTimezone", message.referenceTimezone);
        object.put("anonymized_key", message.anonymizedKey);
    });
}

std::string encodeJson(const TextConversionResponse& message)
{
    return writeObject([&](ObjectWriter& object) {
        object.put("success", message.success);
        object.putOptional("details", message.details);
        object.putOptional("conversions_today", message.conversionsToday);
        object.putOptional("conversions_this_week", message.conversionsThisWeek);
        object.putOptional("total_conversions", message.totalConversions);
        object.putOptional("user_message", message.userMessage);
        object.putOptional("error", message.error);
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
