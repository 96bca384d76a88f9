#include "app/cli/LinksCommand.h"

#include "app/cli/ExitStatus.h"
#include "model/AppError.h"
#include "protocol/JsonCodec.h"
#include "services/CalendarLinks.h"
#include "state/TranslatedText.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>

#include <ostream>
#include <string>

namespace plumcrest::cli {
namespace {

// An event record is a few hundred bytes; reading stops here instead of filling the memory.
constexpr std::size_t kMaxInputBytes = 1024 * 1024;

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

Subcommand LinksCommand::links()
{
    Subcommand subcommand;
    subcommand.name = QStringLiteral("links");
    subcommand.summary = tr("print the calendar destinations of an event record read as JSON from standard input");
    subcommand.description =
        tr("Reads one event record from standard input (a JSON object with the string keys title,\n"
           "description, location, startDate, endDate, startTime, endTime and timeZone) and prints its\n"
           "destinations as a JSON array.");
    subcommand.run = [](const QCommandLineParser&, Streams& io) { return run(io); };
    return subcommand;
}

int LinksCommand::run(Streams& io)
{
    const auto input = readAtMost(io.in, kMaxInputBytes);
    if (!input) {
        writeLine(io.err, tr("plumcrest links: the input is larger than %1 bytes, not an event record.")
                              .arg(kMaxInputBytes)
                              .toStdString());
        return badInput;
    }
    CalendarEventDetails details;
    try {
        details = decodeJson<CalendarEventDetails>(*input);
    } catch (const JsonDecodeError& error) {
        writeLine(io.err, tr("plumcrest links: the input is not an event record. %1")
                              .arg(QString::fromStdString(error.what()))
                              .toStdString());
        return badInput;
    }

    boost::json::array links;
    try {
        links = destinationsJson(calendarLinks(details));
    } catch (const AppError& error) {
        writeLine(io.err, translatedText(error.errorDescription()).toStdString());
        return unusableDates;
    }
    io.out << boost::json::serialize(links) << '\n';
    return done;
}

}  // namespace plumcrest::cli
