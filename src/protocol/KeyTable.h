#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

// Key tables map a record's members to their keys on the wire, each entry typed by its member, so
// the writer and the readers of a record go through its members by name, never by position.
namespace plumcrest::wire {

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

}  // namespace plumcrest::wire
