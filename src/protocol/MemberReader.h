#pragma once

#include "protocol/JsonCodec.h"
#include "protocol/KeyTable.h"

#include <boost/json.hpp>
#include <boost/json/basic_parser_impl.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

// The strict readers of a message's members, from a DOM or straight from the parser, and of a
// record through its key table. Included by the codec and its tests only: it brings Boost.JSON.
namespace plumcrest::wire {

namespace json = boost::json;

// Nesting deeper than any message needs is refused before it costs stack or memory.
inline constexpr std::size_t kMaxDepth = 8;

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
