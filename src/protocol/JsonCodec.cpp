#include "protocol/JsonCodec.h"

#include "model/MemberTable.h"
#include "protocol/MemberReader.h"
#include "protocol/ObjectWriter.h"

namespace plumcrest {

namespace wire {

// The event record's keys in wire order.
template <>
struct KeysOf<CalendarEventDetails> {
    static constexpr std::tuple table{
        requiredKey("title", &CalendarEventDetails::title),
        requiredKey("description", &CalendarEventDetails::description),
        requiredKey("location", &CalendarEventDetails::location),
        requiredKey("startDate", &CalendarEventDetails::startDate),
        requiredKey("endDate", &CalendarEventDetails::endDate),
        requiredKey("startTime", &CalendarEventDetails::startTime),
        requiredKey("endTime", &CalendarEventDetails::endTime),
        requiredKey("timeZone", &CalendarEventDetails::timeZone),
    };
    static_assert(namesEveryMemberOnce<CalendarEventDetails>(table), "each member of the event record has one key");
};

}  // namespace wire

namespace {

using namespace wire;

// Messages are small: parsed in a buffer on the stack, they spare the heap; a larger one
// continues on the heap.
constexpr std::size_t kScratchBytes = 4096;
// The keys, punctuation and counters of a conversion answer, besides its strings.
constexpr std::size_t kConversionFramingBytes = 256;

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

// `expectedBytes` is reserved up front: a message of known size then costs one allocation.
template <class Build>
std::string writeObject(Build build, std::size_t expectedBytes = 0)
{
    std::string out;
    out.reserve(expectedBytes);
    {
        ObjectWriter writer(out);
        build(writer);
    }
    return out;
}

// The length of the record's texts, for the room its encoding needs.
std::size_t textBytes(const CalendarEventDetails& details)
{
    std::size_t bytes = 0;
    std::apply(
        [&](const auto&... entry) {
            const auto add = [&bytes](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                    bytes += value.size();
                }
            };
            (add(details.*entry.member), ...);
        },
        KeysOf<CalendarEventDetails>::table);
    return bytes;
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
    std::size_t expectedBytes = kConversionFramingBytes + (message.userMessage ? message.userMessage->size() : 0) +
                                (message.error ? message.error->size() : 0);
    if (const auto& details = message.details) {
        expectedBytes += textBytes(*details);
    }
    return writeObject([&](ObjectWriter& object) {
        object.put("success", message.success);
        object.putOptional("details", message.details);
        object.putOptional("conversions_today", message.conversionsToday);
        object.putOptional("conversions_this_week", message.conversionsThisWeek);
        object.putOptional("total_conversions", message.totalConversions);
        object.putOptional("user_message", message.userMessage);
        object.putOptional("error", message.error);
    }, expectedBytes);
}

template <>
CalendarEventDetails decodeJson<CalendarEventDetails>(std::string_view body)
{
    return decodeFlatRecord<CalendarEventDetails>(body);
}

template <>
InstallRequest decodeJson<InstallRequest>(std::string_view body)
{
    constexpr std::array<std::string_view, 3> keys = {"browser", "extension_version", "email"};
    auto members = readFlatObject(body, keys);
    InstallRequest message;
    message.browser = requiredString(keys[0], std::move(members[0]));
    message.extensionVersion = requiredString(keys[1], std::move(members[1]));
    message.email = optionalString(keys[2], std::move(members[2]));
    return message;
}

template <>
InstallResponse decodeJson<InstallResponse>(std::string_view body)
{
    constexpr std::array<std::string_view, 1> keys = {"anonymized_key"};
    auto members = readFlatObject(body, keys);
    return InstallResponse{requiredString(keys[0], std::move(members[0]))};
}

template <>
TextConversionRequest decodeJson<TextConversionRequest>(std::string_view body)
{
    constexpr std::array<std::string_view, 4> keys = {"text", "referenceDate", "referenceTimezone", "anonymized_key"};
    auto members = readFlatObject(body, keys);
    // Braces evaluate in order: the first key at fault is the one named.
    return TextConversionRequest{requiredString(keys[0], std::move(members[0])),
                                 requiredString(keys[1], std::move(members[1])),
                                 requiredString(keys[2], std::move(members[2])),
                                 requiredString(keys[3], std::move(members[3]))};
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
            message.details = recordFrom<CalendarEventDetails>(details->as_object());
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
