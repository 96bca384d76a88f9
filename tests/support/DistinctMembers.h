#pragma once

#include <boost/pfr/core.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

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

}  // namespace plumcrest::testing
