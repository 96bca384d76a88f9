#include "app/cli/CalendarsCommand.h"

#include "app/DesktopCalendar.h"
#include "app/cli/ExitStatus.h"
#include "model/PlatformFailure.h"
#include "platform/linux/SettingsPreferenceStore.h"

#include <algorithm>
#include <ostream>

namespace plumcrest::cli {

namespace {

std::string text(const QString& value)
{
    return value.toStdString();
}

QString qText(const std::string& value)
{
    return QString::fromStdString(value);
}

std::vector<CalendarChoice> matching(const std::vector<CalendarChoice>& choices,
                                     const std::function<bool(const CalendarChoice&)>& matches)
{
    std::vector<CalendarChoice> found;
    std::copy_if(choices.begin(), choices.end(), std::back_inserter(found), matches);
    return found;
}

}  // namespace

Subcommand CalendarsCommand::calendars()
{
    return Subcommand{QStringLiteral("calendars"),
                      tr("list the calendars that add can save to"),
                      tr("Lists the calendars events can be saved to, one a line: the default marked with \"*\", the\n"
                         "name, the account and, in brackets, what \"add --calendar\" takes. The calendar file comes\n"
                         "last, with its path."),
                      {},
                      {},
                      [](const QCommandLineParser&, Streams& io) { return run(io); }};
}

std::vector<CalendarChoice> CalendarsCommand::listed(bool writableOnly)
{
    // Listing asks nothing: the consent question belongs to saving.
    const auto calendar = makeDesktopCalendar([](const ConsentTarget&) { return std::optional<bool>(); },
                                              std::make_shared<SettingsPreferenceStore>());
    return writableOnly ? calendar->calendars() : calendar->allCalendars();
}

int CalendarsCommand::run(Streams& io)
{
    try {
        print(listed(), io.out);
    } catch (const PlatformFailure& failure) {
        writeLine(io.err, failure.description());
        return calendarRefused;
    }
    return done;
}

void CalendarsCommand::print(const std::vector<CalendarChoice>& choices, std::ostream& out)
{
    for (const CalendarChoice& choice : choices) {
        const QString marker = choice.isDefault ? QStringLiteral("*") : QStringLiteral(" ");
        const QString line = choice.account.empty()
            ? tr("%1 %2 [%3]").arg(marker, qText(choice.name), qText(choice.id))
            : tr("%1 %2 \u2014 %3 [%4]").arg(marker, qText(choice.name), qText(choice.account), qText(choice.id));
        writeLine(out, text(line));
    }
}

std::optional<std::string> CalendarsCommand::resolve(const std::vector<CalendarChoice>& choices, const QString& wanted,
                                                     Streams& io)
{
    const std::string name = text(wanted);
    std::vector<CalendarChoice> found = matching(choices, [&](const CalendarChoice& c) { return c.id == name; });
    if (found.empty()) {
        found = matching(choices, [&](const CalendarChoice& c) { return c.name == name; });
    }
    if (found.empty()) {
        found = matching(choices, [&](const CalendarChoice& c) {
            return qText(c.name).compare(wanted, Qt::CaseInsensitive) == 0;
        });
    }
    if (found.size() == 1) {
        return found.front().id;
    }
    if (found.empty()) {
        writeLine(io.err, text(tr("plumcrest add: no calendar is called \u201c%1\u201d. The calendars are:").arg(wanted)));
        print(choices, io.err);
    } else {
        writeLine(io.err, text(tr("plumcrest add: %n calendars are called \u201c%1\u201d; give the one you mean by "
                                  "what is in brackets:", nullptr, static_cast<int>(found.size()))
                                   .arg(wanted)));
        print(found, io.err);
    }
    return std::nullopt;
}

}  // namespace plumcrest::cli
