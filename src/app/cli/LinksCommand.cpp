#include "app/cli/LinksCommand.h"

#include "app/cli/ExitStatus.h"
#include "model/AppError.h"
#include "protocol/JsonCodec.h"
#include "services/CalendarLinks.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>

#include <istream>
#include <iterator>
#include <ostream>
#include <string>

namespace plumcrest::cli {
namespace {

constexpr const char* kUsage =
    "Usage: plumcrest links < event.json\n"
    "Reads one event record (a JSON object with the string keys title, description, location, startDate,\n"
    "endDate, startTime, endTime and timeZone) and prints its destinations as a JSON array.\n";

boost::json::value linkJson(const CalendarDestinationLink& link)
{
    boost::json::object object;
    object["id"] = link.id;
    object["title"] = link.title;
    object["subtitle"] = link.subtitle;
    object["url"] = link.url ? boost::json::value(*link.url) : boost::json::value(nullptr);
    object["kind"] = link.kind == CalendarDestinationLink::DestinationKind::localCalendar ? "localCalendar" : "browser";
    return object;
}

}  // namespace

boost::json::array destinationsJson(const std::vector<CalendarDestinationLink>& links)
{
    boost::json::array array;
    for (const auto& link : links) {
        array.push_back(linkJson(link));
    }
    return array;
}

int runLinksCommand(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err)
{
    if (arguments == QStringList{QStringLiteral("--help")} || arguments == QStringList{QStringLiteral("-h")}) {
        out << kUsage;
        return done;
    }
    if (!arguments.isEmpty()) {
        err << "plumcrest links: unexpected argument \"" << arguments.first().toStdString() << "\".\n" << kUsage;
        return badInput;
    }

    const std::string input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    CalendarEventDetails details;
    try {
        details = decodeJson<CalendarEventDetails>(input);
    } catch (const JsonDecodeError& error) {
        err << "plumcrest links: the input is not an event record. " << error.what() << '\n';
        return badInput;
    }

    boost::json::array links;
    try {
        links = destinationsJson(calendarLinks(details));
    } catch (const AppError& error) {
        err << error.errorDescription() << '\n';
        return unusableDates;
    }
    out << boost::json::serialize(links) << '\n';
    return done;
}

}  // namespace plumcrest::cli
