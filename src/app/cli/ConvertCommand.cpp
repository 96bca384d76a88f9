#include "app/cli/ConvertCommand.h"

#include "app/BackendConnection.h"
#include "app/DesktopCalendar.h"
#include "app/cli/ExitStatus.h"
#include "app/cli/LinksCommand.h"
#include "backend/TaskRunner.h"
#include "model/AppError.h"
#include "model/PlatformFailure.h"
#include "model/UnicodeText.h"
#include "platform/linux/DesktopWorkspace.h"
#include "platform/linux/IcsCalendarStore.h"
#include "platform/linux/InstalledAppIdentity.h"
#include "platform/linux/SettingsPreferenceStore.h"
#include "protocol/JsonCodec.h"
#include "services/AppServices.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <fstream>
#include <istream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>

namespace plumcrest::cli {
namespace {

constexpr const char* kConvertUsage =
    "Usage: plumcrest convert [--json] TEXT...\n"
    "       plumcrest convert [--json] -        (the text from standard input)\n"
    "Converts the text into an event through the configured backend and prints the event, the\n"
    "backend's notice and the calendar destinations; --json prints them as one JSON object.\n";

constexpr const char* kAddUsage =
    "Usage: plumcrest add [--yes] TEXT...\n"
    "       plumcrest add [--yes] -             (the text from standard input)\n"
    "Converts the text and saves the event to the local calendar. While calendar access has not been\n"
    "decided, asks on the terminal; --yes allows it without asking.\n";

struct Invocation {
    bool json = false;
    bool yes = false;
    std::string text;
};

// Parses the flags the command takes; returns false with a message on the error stream otherwise.
bool parse(const QStringList& arguments, const QString& allowedFlag, std::istream& in, std::ostream& err,
           const char* usage, Invocation& invocation)
{
    QStringList words;
    for (const QString& argument : arguments) {
        if (argument == allowedFlag) {
            invocation.json = invocation.json || argument == QLatin1String("--json");
            invocation.yes = invocation.yes || argument == QLatin1String("--yes");
        } else if (argument.startsWith(QLatin1String("--")) && words.isEmpty()) {
            err << "plumcrest: unknown option \"" << argument.toStdString() << "\".\n" << usage;
            return false;
        } else {
            words << argument;
        }
    }
    if (words.isEmpty()) {
        err << usage;
        return false;
    }
    if (words == QStringList{QStringLiteral("-")}) {
        invocation.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        invocation.text = words.join(QLatin1Char(' ')).toStdString();
    }
    return true;
}

// The terminal question for calendar access, asked on the controlling terminal so that it works
// while standard input carries the text.
std::optional<bool> askOnTerminal(const std::filesystem::path& calendarFile)
{
    std::fstream terminal("/dev/tty", std::ios::in | std::ios::out);
    if (!terminal) {
        throw PlatformFailure("Calendar access has not been decided and there is no terminal to ask on. "
                              "Run again with --yes to allow Plumcrest to add events to "
                              + calendarFile.string() + ".");
    }
    terminal << "Allow Plumcrest to add events to your calendar (" << calendarFile.string() << ")? [y/N] "
             << std::flush;
    std::string answer;
    if (!std::getline(terminal, answer)) {
        return std::nullopt;
    }
    return answer == "y" || answer == "Y" || answer == "yes";
}

struct Services {
    std::unique_ptr<AppServices> services;
};

Services makeServices(bool yes)
{
    const BackendConnection backend = BackendConnection::configured();
    const auto paths = IcsCalendarStore::defaultPaths();
    auto prompt = [yes, file = paths.calendarFile]() -> std::optional<bool> {
        return yes ? std::optional<bool>(true) : askOnTerminal(file);
    };
    Services made;
    const auto preferences = std::make_shared<SettingsPreferenceStore>();
    made.services = std::make_unique<AppServices>(
        AppServices::Ports{preferences, makeDesktopCalendar(prompt, preferences),
                           std::make_shared<DesktopWorkspace>(), std::make_shared<InstalledAppIdentity>()},
        APIClient(backend.session, backend.baseURL));
    return made;
}

void printEvent(const CalendarEventDetails& details, std::ostream& out)
{
    const auto line = [&out](const char* label, const std::string& value) {
        if (!value.empty()) {
            out << label << value << '\n';
        }
    };
    line("Title:       ", details.title);
    line("Location:    ", details.location);
    line("Start date:  ", details.startDate);
    line("Start time:  ", details.startTime);
    line("End date:    ", details.endDate);
    line("End time:    ", details.endTime);
    line("Time zone:   ", details.timeZone);
}

void printDestinations(const std::vector<CalendarDestinationLink>& links, std::ostream& out)
{
    out << "Destinations:\n";
    for (const auto& link : links) {
        out << "  " << link.title << ": " << link.url.value_or(link.subtitle) << '\n';
    }
}

// Converts and, unless the dates are unusable, builds the destinations. Failures are reported
// with the texts the panel shows; the return value is the exit status.
int convert(AppServices& services, const Invocation& invocation, bool save, std::ostream& out, std::ostream& err)
{
    const std::string text = trimmed(invocation.text);
    if (text.empty()) {
        err << AppError::missingSelection().errorDescription() << '\n';
        return badInput;
    }
    TextConversionResponse response;
    try {
        response = runBlocking(services.convertSelection(text));
    } catch (const std::exception& error) {
        err << error.what() << '\n';
        return backendFailure;
    }

    std::optional<std::vector<CalendarDestinationLink>> links;
    int status = done;
    if (response.details) {
        try {
            links = services.calendarLinks(*response.details);
        } catch (const AppError& error) {
            err << error.errorDescription() << '\n';
            status = unusableDates;
        }
    }

    if (invocation.json) {
        boost::json::object object;
        object["response"] = boost::json::parse(encodeJson(response));
        object["links"] = links ? boost::json::value(destinationsJson(*links)) : boost::json::value(nullptr);
        out << boost::json::serialize(object) << '\n';
    } else {
        if (response.details) {
            printEvent(*response.details, out);
        }
        if (response.userMessage && !response.userMessage->empty()) {
            out << "Notice:      " << *response.userMessage << '\n';
        }
        if (links) {
            printDestinations(*links, out);
        }
    }
    if (!save || status != done) {
        return status;
    }
    if (!response.details) {
        err << AppError::invalidDates().errorDescription() << '\n';
        return unusableDates;
    }

    SavedEvent saved;
    try {
        saved = runBlocking(services.saveToCalendar(*response.details));
    } catch (const AppError& error) {
        err << error.errorDescription() << '\n';
        return error.kind() == AppError::Kind::invalidDates ? unusableDates : calendarRefused;
    } catch (const std::exception& error) {
        err << error.what() << '\n';
        return calendarRefused;
    }
    if (saved.notice) {
        err << *saved.notice << '\n';
    }
    out << "Saved to " << (saved.place == SavedEvent::Place::calendarFile ? saved.file : "\u201c" + saved.calendarName + "\u201d")
        << '\n';
    return done;
}

int run(const QStringList& arguments, const QString& flag, const char* usage, bool save, std::istream& in,
        std::ostream& out, std::ostream& err)
{
    if (arguments == QStringList{QStringLiteral("--help")}) {
        out << usage;
        return done;
    }
    Invocation invocation;
    if (!parse(arguments, flag, in, err, usage, invocation)) {
        return badInput;
    }
    Services made;
    try {
        made = makeServices(invocation.yes);
    } catch (const std::invalid_argument& error) {
        err << "plumcrest: " << error.what() << '\n';
        return badInput;
    }
    return convert(*made.services, invocation, save, out, err);
}

}  // namespace

int runConvertCommand(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err)
{
    return run(arguments, QStringLiteral("--json"), kConvertUsage, false, in, out, err);
}

int runAddCommand(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err)
{
    return run(arguments, QStringLiteral("--yes"), kAddUsage, true, in, out, err);
}

}  // namespace plumcrest::cli
