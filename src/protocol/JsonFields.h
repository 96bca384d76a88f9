#pragma once

// The pieces the codec builds its messages from: a writer of one JSON object, the strict readers
// of one member, and key tables that map a record's members to their keys, each entry typed by
// its member. Included by the codec and its tests only: it brings Boost.JSON.

#include "protocol/JsonCodec.h"

#include <boost/json.hpp>
#include <boost/json/basic_parser_impl.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace plumcrest::wire {

namespace json = boost::json;

// Nesting deeper than any message needs is refused before it costs stack or memory.
inline constexpr std::size_t kMaxDepth = 8;

// The types a key table's member may have: a text, a boolean or an optional integer.
template <class Value>
concept KeyValue = std::same_as<Value, std::string> || std::same_as<Value, bool>
                   || std::same_as<Value, std::optional<std::int64_t>>;

enum class Presence { required, optional };

// One key of a record and the member it holds. A required key must be there with its type; an
// optional one may also be missing or null, which leaves the member at its default. An optional
// integer has an optional key: it is left out when absent.
template <class Record, KeyValue Value>
struct Key {
    std::string_view key;
    Value Record::*member;
    Presence presence;
};

template <class Record, KeyValue Value>
    requires(!std::same_as<Value, std::optional<std::int64_t>>)
constexpr Key<Record, Value> requiredKey(std::string_view key, Value Record::*member)
{
    return {key, member, Presence::required};
}

template <class Record, KeyValue Value>
constexpr Key<Record, Value> optionalKey(std::string_view key, Value Record::*member)
{
    return {key, member, Presence::optional};
}

// A record's key table, in wire order, as `static constexpr std::tuple table`.
template <class Record>
struct KeysOf;

template <class Record>
concept HasKeys = requires { KeysOf<Record>::table; };

template <class Record>
constexpr auto keyNamesOf()
{
    return std::apply([](const auto&... entry) { return std::array<std::string_view, sizeof...(entry)>{entry.key...}; },
                      KeysOf<Record>::table);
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
    // An optional key holding its member's default says nothing and is left out.
    template <class Record, class Value>
    void putEntry(const Key<Record, Value>& entry, const Value& value)
    {
        if (entry.presence == Presence::optional && value == Value{}) {
            return;
        }
        putMember(entry.key, value);
    }
    template <class T>
    void putMember(std::string_view key, const T& value)
    {
        put(key, value);
    }
    template <class T>
    void putMember(std::string_view key, const std::optional<T>& value)
    {
        putOptional(key, value);
    }
    template <class T>
    void putOptional(std::string_view key, const std::optional<T>& value)
    {
        if (value) {
            put(key, *value);
        }
    }
    // A record of a key table as a nested object.
    template <class Record>
        requires HasKeys<Record>
    void put(std::string_view key, const Record& record)
    {
        name(key);
        ObjectWriter inner(m_out);
        inner.putMembers(record);
    }
    template <class Record>
        requires HasKeys<Record>
    void putMembers(const Record& record)
    {
        std::apply([&](const auto&... entry) { (putEntry(entry, record.*entry.member), ...); },
                   KeysOf<Record>::table);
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


inline const json::value* present(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && !value->is_null() ? value : nullptr;
}

[[noreturn]] inline void wrongType(std::string_view key, std::string_view type)
{
    throw JsonDecodeError("The key \"" + std::string(key) + "\" must hold " + std::string(type) + ".");
}

[[noreturn]] inline void missing(std::string_view key)
{
    throw JsonDecodeError("The required key \"" + std::string(key) + "\" is missing.");
}

// What a message found under one of its keys; a DOM or the flat reader below fills it.
struct Member {
    enum class Kind { Missing, Null, String, Boolean, Integer, Other };
    Kind kind = Kind::Missing;
    std::string text;
    bool boolean = false;
    std::int64_t integer = 0;
};

inline Member memberOf(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    if (!value) {
        return {};
    }
    if (value->is_string()) {
        return {Member::Kind::String, std::string(value->as_string()), false, 0};
    }
    if (value->is_bool()) {
        return {Member::Kind::Boolean, {}, value->as_bool(), 0};
    }
    if (value->is_int64()) {
        return {Member::Kind::Integer, {}, false, value->as_int64()};
    }
    return {value->is_null() ? Member::Kind::Null : Member::Kind::Other, {}, false, 0};
}

inline std::string requiredString(std::string_view key, Member member)
{
    if (member.kind == Member::Kind::Missing) {
        missing(key);
    }
    if (member.kind != Member::Kind::String) {
        wrongType(key, "a string");
    }
    return std::move(member.text);
}

inline std::optional<std::string> optionalString(std::string_view key, Member member)
{
    if (member.kind == Member::Kind::Missing || member.kind == Member::Kind::Null) {
        return std::nullopt;
    }
    return requiredString(key, std::move(member));
}

inline std::string requiredString(const json::object& object, std::string_view key)
{
    return requiredString(key, memberOf(object, key));
}

inline std::optional<std::string> optionalString(const json::object& object, std::string_view key)
{
    return optionalString(key, memberOf(object, key));
}

inline bool requiredBool(std::string_view key, const Member& member)
{
    if (member.kind == Member::Kind::Missing) {
        missing(key);
    }
    if (member.kind != Member::Kind::Boolean) {
        wrongType(key, "a boolean");
    }
    return member.boolean;
}

inline std::optional<std::int64_t> optionalInteger(std::string_view key, const Member& member)
{
    if (member.kind == Member::Kind::Missing || member.kind == Member::Kind::Null) {
        return std::nullopt;
    }
    if (member.kind != Member::Kind::Integer) {
        wrongType(key, "a signed 64-bit integer");
    }
    return member.integer;
}

inline bool requiredBool(const json::object& object, std::string_view key)
{
    return requiredBool(key, memberOf(object, key));
}

inline std::optional<std::int64_t> optionalInteger(const json::object& object, std::string_view key)
{
    return optionalInteger(key, memberOf(object, key));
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
    bool on_int64(std::int64_t number, json::string_view, boost::system::error_code&)
    {
        if (m_target) {
            m_target->integer = number;
        }
        return value(Member::Kind::Integer);
    }
    bool on_uint64(std::uint64_t, json::string_view, boost::system::error_code&) { return value(Member::Kind::Other); }
    bool on_double(double, json::string_view, boost::system::error_code&) { return value(Member::Kind::Other); }
    bool on_bool(bool truth, boost::system::error_code&)
    {
        if (m_target) {
            m_target->boolean = truth;
        }
        return value(Member::Kind::Boolean);
    }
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

template <class Record>
void readMember(std::string& out, const Key<Record, std::string>& entry, Member member)
{
    const bool absent = member.kind == Member::Kind::Missing || member.kind == Member::Kind::Null;
    if (!(absent && entry.presence == Presence::optional)) {
        out = requiredString(entry.key, std::move(member));
    }
}

template <class Record>
void readMember(bool& out, const Key<Record, bool>& entry, const Member& member)
{
    const bool absent = member.kind == Member::Kind::Missing || member.kind == Member::Kind::Null;
    if (!(absent && entry.presence == Presence::optional)) {
        out = requiredBool(entry.key, member);
    }
}

template <class Record>
void readMember(std::optional<std::int64_t>& out, const Key<Record, std::optional<std::int64_t>>& entry,
                const Member& member)
{
    out = optionalInteger(entry.key, member);
}

// The record from what `memberAt(i)` found under the table's key i; the first key at fault, in
// table order, is the one named.
template <class Record, class MemberAt>
    requires HasKeys<Record>
Record recordFrom(MemberAt memberAt)
{
    Record record{};
    std::size_t index = 0;
    std::apply([&](const auto&... entry) { (readMember(record.*entry.member, entry, memberAt(index++)), ...); },
               KeysOf<Record>::table);
    return record;
}

template <class Record>
    requires HasKeys<Record>
Record recordFrom(const json::object& object)
{
    static constexpr auto keys = keyNamesOf<Record>();
    return recordFrom<Record>([&](std::size_t i) { return memberOf(object, keys[i]); });
}

// A record alone as the body, read without building a DOM.
template <class Record>
    requires HasKeys<Record>
Record decodeFlatRecord(std::string_view body)
{
    static constexpr auto keys = keyNamesOf<Record>();
    auto members = readFlatObject(body, keys);
    return recordFrom<Record>([&](std::size_t i) { return std::move(members[i]); });
}

}  // namespace plumcrest::wire
