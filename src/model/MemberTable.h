#pragma once

#include <boost/pfr/core.hpp>

#include <cstddef>
#include <tuple>
#include <type_traits>

namespace plumcrest {

// A member table lists a record's members as entries that each hold a pointer to one of them in
// `member`, say with its wire key or its form field: a tuple, so each entry keeps its member's
// type. These checks at compile time make a new member of the record a build error until each
// table names it.

namespace detail {

template <class A, class B>
constexpr bool sameMember(const A& a, const B& b)
{
    if constexpr (std::is_same_v<decltype(a.member), decltype(b.member)>) {
        return a.member == b.member;
    } else {
        return false;
    }
}

}  // namespace detail

// Whether `table` names each member of `Record` exactly once.
template <class Record, class Table>
constexpr bool namesEveryMemberOnce(const Table& table)
{
    if (std::tuple_size_v<Table> != boost::pfr::tuple_size_v<Record>) {
        return false;
    }
    const auto timesNamed = [&table](const auto& one) {
        return std::apply([&one](const auto&... entry) { return (std::size_t{detail::sameMember(one, entry)} + ...); },
                          table);
    };
    return std::apply([&timesNamed](const auto&... entry) { return ((timesNamed(entry) == 1) && ...); }, table);
}

}  // namespace plumcrest
