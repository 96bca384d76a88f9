#pragma once

#include "model/CalendarDestinationLink.h"

#include <QStringList>

#include <boost/json/array.hpp>

#include <iosfwd>
#include <vector>

namespace plumcrest::cli {

// "plumcrest links": one event record as JSON on the input, its four destinations as a JSON
// array on the output. Returns an ExitStatus; failures are described on the error stream.
// The destinations as printed: objects with "id", "title", "subtitle", "url" (null for the local
// calendar) and "kind".
boost::json::array destinationsJson(const std::vector<CalendarDestinationLink>& links);

int runLinksCommand(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace plumcrest::cli
