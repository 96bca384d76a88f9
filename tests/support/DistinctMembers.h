#pragma once

#include <boost/pfr/core.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace plumcrest::testing {

// Gives every member of a record a value of its own, found by the member's position, so a
// member that is lost, swapped with another or left out shows: texts "member 0", "member 1" …,
// booleans true, optional integers their position plus one.
template <class Record>
Record withDistinctMembers()
{
    Record record{};
    boost::pfr::for_each_field(record, [](auto& member, std::size_t index) {
        using Value = std::decay_t<decltype(member)>;
        if constexpr (std::is_same_v<Value, std::string>) {
            member = "member " + std::to_string(index);
        } else if constexpr (std::is_same_v<Value, bool>) {
            member = true;
        } else if constexpr (std::is_same_v<Value, std::optional<std::int64_t>>) {
            member = static_cast<std::int64_t>(index + 1);
        } else {
            static_assert(sizeof(Value) == 0, "a member type the record tests do not know");
        }
    });
    return record;
}

// `record` with only the member at `position` changed.
template <class Record>
Record withMemberChanged(Record record, std::size_t position)
{
    boost::pfr::for_each_field(record, [position](auto& member, std::size_t index) {
        if (index != position) {
            return;
        }
        using Value = std::decay_t<decltype(member)>;
        if constexpr (std::is_same_v<Value, std::string>) {
            member += " changed";
        } else if constexpr (std::is_same_v<Value, bool>) {
            member = !member;
        } else {
            member = member ? std::optional<std::int64_t>() : std::optional<std::int64_t>(7);
        }
    });
    return record;
}

template <class Record>
constexpr std::size_t kMemberCount = boost::pfr::tuple_size_v<Record>;

// The member at `position` as a form shows it: a text as it is, a boolean as "true" or "false",
// an optional integer in decimal digits or empty.
template <class Record>
std::string memberAsText(const Record& record, std::size_t position)
{
    std::string text;
    boost::pfr::for_each_field(record, [&](const auto& member, std::size_t index) {
        if (index != position) {
            return;
        }
        using Value = std::decay_t<decltype(member)>;
        if constexpr (std::is_same_v<Value, std::string>) {
            text = member;
        } else if constexpr (std::is_same_v<Value, bool>) {
            text = member ? "true" : "false";
        } else {
            text = member ? std::to_string(*member) : std::string();
        }
    });
    return text;
}

// The positions of the members whose values differ between `a` and `b`, compared exactly.
template <class Record>
std::vector<std::size_t> changedMembers(const Record& a, const Record& b)
{
    std::vector<std::size_t> changed;
    const auto right = boost::pfr::structure_tie(b);
    boost::pfr::for_each_field(a, [&](const auto& member, auto index) {
        if (member != std::get<index>(right)) {
            changed.push_back(index);
        }
    });
    return changed;
}

}  // namespace plumcrest::testing
