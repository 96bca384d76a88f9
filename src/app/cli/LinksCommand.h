#pragma once

#include "app/cli/CommandLine.h"
#include "model/CalendarDestinationLink.h"

#include <QCoreApplication>

#include <boost/json/array.hpp>

#include <vector>

namespace plumcrest::cli {

// The destinations as printed: objects with "id", "title", "subtitle", "url" (null for the local
// calendar) and "kind".
boost::json::array destinationsJson(const std::vector<CalendarDestinationLink>& links);

// "plumcrest links": one event record as JSON on the input, its four destinations as a JSON
// array on the output; failures are described on the error stream.
class LinksCommand {
    Q_DECLARE_TR_FUNCTIONS(LinksCommand)

public:
    static int run(Streams& io);
};

}  // namespace plumcrest::cli
