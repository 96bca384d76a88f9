#include "model/CalendarEventDetails.h"

#include "model/UnicodeText.h"

#include <boost/pfr/core.hpp>

#include <utility>

namespace plumcrest {

namespace {

bool sameValue(const std::string& a, const std::string& b)
{
    return canonicallyEqual(a, b);
}

template <class Value>
bool sameValue(const Value& a, const Value& b)
{
    return a == b;
}

}  // namespace

CalendarEventDetails CalendarEventDetails::blank(std::string currentTimeZone)
{
    CalendarEventDetails details;
    details.timeZone = std::move(currentTimeZone);
    return details;
}

bool operator==(const CalendarEventDetails& a, const CalendarEventDetails& b)
{
    const auto left = boost::pfr::structure_tie(a);
    const auto right = boost::pfr::structure_tie(b);
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (sameValue(std::get<I>(left), std::get<I>(right)) && ...);
    }(std::make_index_sequence<std::tuple_size_v<decltype(left)>>{});
}

}  // namespace plumcrest
