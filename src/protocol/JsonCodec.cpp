#include "protocol/JsonCodec.h"

#include <boost/json.hpp>
#include <boost/json/basic_parser_impl.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace plumcrest {

namespace json = boost::json;

namespace {

// Nesting deeper than any message needs is refused before it costs stack or memory.
constexpr std::size_t kMaxDepth = 8;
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
        // Most values need no escape: Boost.JSON escapes only these characters.
        if (std::none_of(value.begin(), value.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\'; })) {
            append({separator(), key, "\":\"", value, "\""});
            return;
        }
        name(key);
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
        char digits[24];
        append({separator(), key, "\":", std::string_view(digits, std::to_chars(digits, digits + sizeof digits, value).ptr)});
    }
    void put(std::string_view key, bool value) { append({separator(), key, "\":", value ? "true" : "false"}); }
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
    void name(std::string_view key) { append({separator(), key, "\":"}); }

    // What goes before a member's key.
    std::string_view separator()
    {
        const bool first = m_first;
        m_first = false;
        return first ? "\"" : ",\"";
    }

    // One growth of the text for all the pieces of a member, instead of one per piece.
    void append(std::initializer_list<std::string_view> pieces)
    {
        std::size_t size = 0;
        for (const auto piece : pieces) {
            size += piece.size();
        }
        const auto at = m_out.size();
        m_out.resize(at + size);
        char* out = m_out.data() + at;
        for (const auto piece : pieces) {
            out = std::copy(piece.begin(), piece.end(), out);
        }
    }

    std::string& m_out;
    bool m_first = true;
    json::serializer m_serializer;
};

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

const json::value* present(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && !value->is_null() ? value : nullptr;
}

[[noreturn]] void wrongType(std::string_view key, std::string_view type)
{
    throw JsonDecodeError("The key \"" + std::string(key) + "\" must hold " + std::string(type) + ".");
}

[[noreturn]] void missing(std::string_view key)
{
    throw JsonDecodeError("The required key \"" + std::string(key) + "\" is missing.");
}

const json::value& required(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    if (!value) {
        missing(key);
    }
    return *value;
}

// What a message found under one of its keys; a DOM or the flat reader below fills it.
struct Member {
    enum class Kind { Missing, Null, String, Other };
    Kind kind = Kind::Missing;
    std::string text;
};

Member memberOf(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    if (!value) {
        return {};
    }
    if (value->is_string()) {
        return {Member::Kind::String, std::string(value->as_string())};
    }
    return {value->is_null() ? Member::Kind::Null : Member::Kind::Other, {}};
}

std::string requiredString(std::string_view key, Member member)
{
    if (member.kind == Member::Kind::Missing) {
        missing(key);
    }
    if (member.kind != Member::Kind::String) {
        wrongType(key, "a string");
    }
    return std::move(member.text);
}

std::optional<std::string> optionalString(std::string_view key, Member member)
{
    if (member.kind == Member::Kind::Missing || member.kind == Member::Kind::Null) {
        return std::nullopt;
    }
    return requiredString(key, std::move(member));
}

std::string requiredString(const json::object& object, std::string_view key)
{
    return requiredString(key, memberOf(object, key));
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
    return optionalString(key, memberOf(object, key));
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

// Takes each of `keys` from a flat message's object as the parser meets it, without building a
// DOM: the whole body is checked as json::parse checks it, a key given twice keeps its last
// value as a DOM does, and every other value is skipped.
class FlatObjectHandler {
public:
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);

    FlatObjectHandler(std::span<const std::string_view> keys, std::span<Member> members)
        : m_keys(keys)
        , m_members(members)
    {
    }

    bool isObject() const { return m_isObject; }

    bool on_document_begin(boost::system::error_code&) { return true; }
    bool on_document_end(boost::system::error_code&) { return true; }
    bool on_object_begin(boost::system::error_code&) { return open(true); }
    bool on_object_end(std::size_t, boost::system::error_code&) { return close(); }
    bool on_array_begin(boost::system::error_code&) { return open(false); }
    bool on_array_end(std::size_t, boost::system::error_code&) { return close(); }
    bool on_key_part(json::string_view part, std::size_t, boost::system::error_code&)
    {
        if (m_depth == 1) {
            m_key.append(part.data(), part.size());
        }
        return true;
    }
    bool on_key(json::string_view part, std::size_t, boost::system::error_code&)
    {
        if (m_depth != 1) {
            return true;
        }
        // A key that came whole, as nearly all do, is looked at where it is.
        if (m_key.empty()) {
            choose(std::string_view(part.data(), part.size()));
            return true;
        }
        m_key.append(part.data(), part.size());
        choose(m_key);
        m_key.clear();
        return true;
    }
    bool on_string_part(json::string_view part, std::size_t, boost::system::error_code&)
    {
        if (m_target) {
            m_target->text.append(part.data(), part.size());
        }
        return true;
    }
    bool on_string(json::string_view part, std::size_t, boost::system::error_code&)
    {
        if (m_target) {
            m_target->text.append(part.data(), part.size());
        }
        return value(Member::Kind::String);
    }
    bool on_number_part(json::string_view, boost::system::error_code&) { return true; }
    bool on_int64(std::int64_t, json::string_view, boost::system::error_code&) { return value(Member::Kind::Other); }
    bool on_uint64(std::uint64_t, json::string_view, boost::system::error_code&) { return value(Member::Kind::Other); }
    bool on_double(double, json::string_view, boost::system::error_code&) { return value(Member::Kind::Other); }
    bool on_bool(bool, boost::system::error_code&) { return value(Member::Kind::Other); }
    bool on_null(boost::system::error_code&) { return value(Member::Kind::Null); }
    bool on_comment_part(json::string_view, boost::system::error_code&) { return true; }
    bool on_comment(json::string_view, boost::system::error_code&) { return true; }

private:
    void choose(std::string_view key)
    {
        m_target = nullptr;
        for (std::size_t i = 0; i < m_keys.size(); ++i) {
            if (m_keys[i] == key) {
                m_target = &m_members[i];
                m_target->text.clear();
            }
        }
    }
    bool value(Member::Kind kind)
    {
        if (m_target) {
            m_target->kind = kind;
            m_target = nullptr;
        }
        return true;
    }
    bool open(bool object)
    {
        if (m_depth == 0) {
            m_isObject = object;
        }
        value(Member::Kind::Other);
        ++m_depth;
        return true;
    }
    bool close()
    {
        --m_depth;
        return true;
    }

    std::span<const std::string_view> m_keys;
    std::span<Member> m_members;
    std::size_t m_depth = 0;
    bool m_isObject = false;
    std::string m_key;
    Member* m_target = nullptr;
};

template <std::size_t N>
std::array<Member, N> readFlatObject(std::string_view body, const std::array<std::string_view, N>& keys)
{
    std::array<Member, N> members;
    json::parse_options options;
    options.max_depth = kMaxDepth;
    json::basic_parser<FlatObjectHandler> parser(options, std::span<const std::string_view>(keys),
                                                 std::span<Member>(members));
    boost::system::error_code ec;
    const auto used = parser.write_some(false, body.data(), body.size(), ec);
    if (!ec && used < body.size()) {
        ec = json::error::extra_data;
    }
    if (ec) {
        throw JsonDecodeError("The body is not valid JSON: " + ec.message() + ".");
    }
    if (!parser.handler().isObject()) {
        throw JsonDecodeError("The body is not a JSON object.");
    }
    return members;
}

constexpr std::array<std::string_view, 8> kDetailsKeys = {"title",   "description", "location", "startDate",
                                                          "endDate", "startTime",   "endTime",  "timeZone"};

template <class Get>
CalendarEventDetails detailsFrom(Get get)
{
    return CalendarEventDetails{get(0), get(1), get(2), get(3), get(4), get(5), get(6), get(7)};
}

CalendarEventDetails detailsFrom(const json::object& object)
{
    return detailsFrom([&](std::size_t i) { return requiredString(object, kDetailsKeys[i]); });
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
        for (const auto* text : {&details->title, &details->description, &details->location, &details->startDate,
                                 &details->endDate, &details->startTime, &details->endTime, &details->timeZone}) {
            expectedBytes += text->size();
        }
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
    auto members = readFlatObject(body, kDetailsKeys);
    return detailsFrom([&](std::size_t i) { return requiredString(kDetailsKeys[i], std::move(members[i])); });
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
