#pragma once

#include "model/CalendarDestinationLink.h"
#include "model/CalendarEventDetails.h"
#include "services/EventDateResolution.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plumcrest {

using QueryItem = std::pair<std::string, std::string>;

// The four destinations for the event: the local calendar, then Google, Outlook and Yahoo with
// prefilled drafts of the same instants. Throws AppError::invalidDates() when the dates are unusable.
std::vector<CalendarDestinationLink> calendarLinks(const CalendarEventDetails& details,
                                                   const CurrentTimeZone& currentTimeZone);

std::optional<std::string> googleCalendarURL(const CalendarEventDetails& details, const ResolvedDateRange& range);
std::optional<std::string> outlookCalendarURL(const CalendarEventDetails& details, const ResolvedDateRange& range);
std::optional<std::string> yahooCalendarURL(const CalendarEventDetails& details, const ResolvedDateRange& range);

// The base address with its query replaced by the items, in order, every name and value
// percent-encoded so that it reaches the provider exactly as given ("+" included, which a
// provider would read as a space). Absent when the base address is not a URL.
std::optional<std::string> urlWithQuery(std::string_view baseAddress, const std::vector<QueryItem>& items);

}  // namespace plumcrest
