#include "app/cli/ConvertCommand.h"

#include "app/BackendConnection.h"
#include "app/DesktopCalendar.h"
#include "app/cli/CalendarsCommand.h"
#include "app/cli/ExitStatus.h"
#include "app/cli/LinksCommand.h"
#include "app/cli/OptionTable.h"
#include "app/SessionAdapters.h"
#include "backend/EmbeddedSession.h"
#include "backend/TaskRunner.h"
#include "model/AppError.h"
#include "model/PlatformFailure.h"
#include "model/UnicodeText.h"
#include "platform/linux/DesktopWorkspace.h"
#include "platform/linux/ConsentTarget.h"
#include "platform/linux/InstalledAppIdentity.h"
#include "platform/linux/SettingsPreferenceStore.h"
#include "protocol/JsonCodec.h"
#include "platform/linux/SystemTimeZone.h"
#include "services/BackendConversion.h"
#include "services/CalendarService.h"
#include "state/TranslatedText.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plumcrest::cli {

namespace {

// Far more than any backend converts; reading stops there instead of filling the memory.
constexpr std::size_t kMaxInputBytes = 4 * 1024 * 1024;

std::string text(const QString& value)
{
    return value.toStdString();
}

// A text of the Qt-free code in the user's language where it is one the translations know.
std::string known(std::string_view english)
{
    return text(translatedText(english));
}

// The terminal question for calendar access, asked on the controlling terminal so that it works
// while standard input carries the text.
std::optional<bool> askOnTerminal(const ConsentTarget& target)
{
    std::fstream terminal("/dev/tty", std::ios::in | std::ios::out);
    const QString calendar = QString::fromStdString(target.name);
    if (!terminal) {
        throw PlatformFailure(text(ConvertCommand::tr("Calendar access has not been decided and there is no terminal "
                                                      "to ask on. Run again with --yes to allow Plumcrest to add "
                                                      "events to %1.")
                                       .arg(calendar)));
    }
    terminal << text(ConvertCommand::tr("Allow Plumcrest to add events to your calendar (%1)? [y/N] ").arg(calendar))
             << std::flush;
    std::string answer;
    if (!std::getline(terminal, answer)) {
        return std::nullopt;
    }
    return answer == "y" || answer == "Y" || answer == "yes";
}

// Why the session's selection gave no text, for "convert --selection".
QString whyNoSelection(SelectionSource::Missing missing)
{
    switch (missing) {
    case SelectionSource::Missing::nothingSelected:
    case SelectionSource::Missing::stale:
        break;
    case SelectionSource::Missing::noAnswer:
        return ConvertCommand::tr("the application holding the highlighted text did not hand it over. Try again, "
                                  "or give the text as arguments.");
    case SelectionSource::Missing::unsupported:
        return ConvertCommand::tr("the highlighted text cannot be read here: this session offers other programs no "
                                  "way to read it (on GNOME only the window with the focus can). Press the Plumcrest "
                                  "shortcut instead, or give the text as arguments.");
    }
    return ConvertCommand::tr("no text is highlighted. Highlight the text in any application, then run this command "
                              "again, or give the text as arguments.");
}

struct Services {
    bool builtInBackend = false;
    std::unique_ptr<BackendConversion> conversion;
    std::unique_ptr<CalendarService> calendar;
};

// `calendar` is the id of the calendar to save to, absent for the one chosen in the settings.
Services makeServices(bool yes, std::optional<std::string> calendar)
{
    const BackendConnection backend = BackendConnection::configured();
    auto prompt = [yes](const ConsentTarget& target) -> std::optional<bool> {
        return yes ? std::optional<bool>(true) : askOnTerminal(target);
    };
    Services made;
    made.builtInBackend = backend.builtIn;
    const auto preferences = std::make_shared<SettingsPreferenceStore>();
    const auto workspace = std::make_shared<DesktopWorkspace>();
    const std::string hostZone = systemTimeZoneId();
    made.conversion = std::make_unique<BackendConversion>(
        BackendConversion::Ports{preferences, std::make_shared<InstalledAppIdentity>(), workspace},
        APIClient(backend.session, backend.baseURL, ReferenceClock::system([hostZone] { return hostZone; })));
    made.calendar = std::make_unique<CalendarService>(CalendarService::Ports{
        makeDesktopCalendar(prompt, preferences, std::move(calendar)), workspace, fixedTimeZone(hostZone)});
    return made;
}

void printEvent(const CalendarEventDetails& details, std::ostream& out)
{
    const auto line = [&out](const QString& labelled, const std::string& value) {
        if (!value.empty()) {
            writeLine(out, text(labelled.arg(QString::fromStdString(value))));
        }
    };
    line(ConvertCommand::tr("Title:       %1"), details.title);
    line(ConvertCommand::tr("Location:    %1"), details.location);
    line(ConvertCommand::tr("Start date:  %1"), details.startDate);
    line(ConvertCommand::tr("Start time:  %1"), details.startTime);
    line(ConvertCommand::tr("End date:    %1"), details.endDate);
    line(ConvertCommand::tr("End time:    %1"), details.endTime);
    line(ConvertCommand::tr("Time zone:   %1"), details.timeZone);
}

void printDestinations(const std::vector<CalendarDestinationLink>& links, std::ostream& out)
{
    writeLine(out, text(ConvertCommand::tr("Destinations:")));
    for (const auto& link : links) {
        writeLine(out, text(ConvertCommand::tr("  %1: %2")
                                .arg(translatedText(link.title),
                                     link.url ? QString::fromStdString(*link.url)
                                              : translatedText(link.subtitle))));
    }
}

}  // namespace

struct ConvertCommand::Invocation {
    bool json = false;
    bool save = false;
    std::string text;
};

int ConvertCommand::run(const QCommandLineParser& parser, Streams& io, bool save)
{
    const QString name = save ? QStringLiteral("add") : QStringLiteral("convert");
    const auto refuse = [&io, &name](const QString& why) {
        writeLine(io.err, text(tr("plumcrest %1: %2").arg(name, why)));
        return badInput;
    };
    const QStringList words = parser.positionalArguments();
    const bool fromSelection = !save && parser.isSet(kSelectionOption);
    if (fromSelection && !words.isEmpty()) {
        return refuse(tr("--selection converts the highlighted text and takes no text of its own."));
    }
    if (words.isEmpty() && !fromSelection) {
        return refuse(tr("no text given. Give the text as arguments, or \"-\" to read it from standard input."));
    }
    std::string input;
    if (fromSelection) {
        auto reading = selectionSource(displaySession())->highlightedText();
        const auto* missing = std::get_if<SelectionSource::Missing>(&reading);
        if (missing || trimmed(std::get<std::string>(reading)).empty()) {
            return refuse(whyNoSelection(missing ? *missing : SelectionSource::Missing::nothingSelected));
        }
        input = std::move(std::get<std::string>(reading));
        if (!isValidUtf8(input)) {
            return refuse(tr("the highlighted text is not valid UTF-8."));
        }
    } else if (words == QStringList{QStringLiteral("-")}) {
        auto read = readAtMost(io.in, kMaxInputBytes);
        if (!read) {
            return refuse(tr("the text on standard input is longer than %1 bytes, far longer than a backend converts.")
                              .arg(kMaxInputBytes));
        }
        input = std::move(*read);
        if (!isValidUtf8(input)) {
            return refuse(tr("the text on standard input is not valid UTF-8. Convert it first, for example with iconv."));
        }
    } else {
        input = text(words.join(QLatin1Char(' ')));
    }
    Invocation invocation{!save && parser.isSet(kJsonOption), save, trimmed(input)};
    if (invocation.text.empty()) {
        return refuse(tr("the text is empty. Give the text of an event to convert."));
    }

    std::optional<std::string> calendar;
    if (save && parser.isSet(kCalendarOption)) {
        try {
            calendar = CalendarsCommand::resolve(CalendarsCommand::listed(false), parser.value(kCalendarOption), io);
        } catch (const PlatformFailure& failure) {
            writeLine(io.err, failure.description());
            return calendarRefused;
        }
        if (!calendar) {
            return badInput;
        }
    }

    Services made;
    try {
        made = makeServices(save && parser.isSet(kYesOption), calendar);
    } catch (const std::invalid_argument& error) {
        writeLine(io.err, text(tr("plumcrest: %1").arg(QString::fromStdString(error.what()))));
        return badInput;
    }
    // A server decides about length itself; the built-in backend's limit is known here.
    if (const std::size_t length = codePointCount(invocation.text);
        made.builtInBackend && length > EmbeddedSession::maxTextCharacters()) {
        return refuse(tr("the text is %1 characters long; the built-in backend converts at most %2. "
                         "Shorten it, then try again.")
                          .arg(length)
                          .arg(EmbeddedSession::maxTextCharacters()));
    }
    return convertAndSave(*made.conversion, *made.calendar, invocation, io);
}

int ConvertCommand::convertAndSave(BackendConversion& conversion, EventCalendar& calendar, const Invocation& invocation,
                                   Streams& io)
{
    TextConversionResponse response;
    try {
        response = runBlocking(conversion.convertSelection(invocation.text));
    } catch (const std::exception& error) {
        writeLine(io.err, known(error.what()));
        return backendFailure;
    }

    std::optional<std::vector<CalendarDestinationLink>> links;
    int status = done;
    if (response.details) {
        try {
            links = calendar.calendarLinks(*response.details);
        } catch (const AppError& error) {
            writeLine(io.err, known(error.errorDescription()));
            status = unusableDates;
        }
    }

    if (invocation.json) {
        boost::json::object object;
        object["response"] = boost::json::parse(encodeJson(response));
        object["links"] = links ? boost::json::value(destinationsJson(*links)) : boost::json::value(nullptr);
        io.out << boost::json::serialize(object) << '\n';
    } else {
        if (response.details) {
            printEvent(*response.details, io.out);
        }
        if (response.userMessage && !response.userMessage->empty()) {
            writeLine(io.out, text(tr("Notice:      %1").arg(translatedText(*response.userMessage))));
        }
        if (links) {
            printDestinations(*links, io.out);
        }
    }
    if (!invocation.save || status != done) {
        return status;
    }
    if (!response.details) {
        writeLine(io.err, known(AppError::invalidDates().errorDescription()));
        return unusableDates;
    }

    SavedEvent saved;
    try {
        saved = runBlocking(calendar.saveToCalendar(*response.details));
    } catch (const AppError& error) {
        writeLine(io.err, known(error.errorDescription()));
        return error.kind() == AppError::Kind::invalidDates ? unusableDates : calendarRefused;
    } catch (const std::exception& error) {
        writeLine(io.err, known(error.what()));
        return calendarRefused;
    }
    if (saved.notice) {
        writeLine(io.err, *saved.notice);
    }
    writeLine(io.out, text(saved.place == SavedEvent::Place::calendarFile
                               ? tr("Saved to %1").arg(QString::fromStdString(saved.file))
                               : tr("Saved to \u201c%1\u201d").arg(QString::fromStdString(saved.calendarName))));
    io.out.flush();
    if (!io.out) {
        const std::string& place = saved.place == SavedEvent::Place::calendarFile ? saved.file : saved.calendarName;
        writeLine(io.err, text(tr("plumcrest add: the event was saved (%1), but the output cannot be written. "
                                  "Do not add it again.")
                                   .arg(QString::fromStdString(place))));
        return kSavedWithoutOutput;
    }
    return done;
}

}  // namespace plumcrest::cli
