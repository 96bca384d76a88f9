#include "app/cli/OptionTable.h"

namespace plumcrest::cli {

QList<SubcommandSyntax> OptionTable::subcommands()
{
    return {
        textCommand(QStringLiteral("convert"),
                    tr("convert a text into an event and print it with its calendar destinations"),
                    tr("Converts the text into an event through the configured backend and prints the event, the\n"
                       "backend's notice and the calendar destinations. With \"-\" in place of the text, reads it\n"
                       "from standard input; with --selection, converts the text highlighted now."),
                    {QCommandLineOption(kJsonOption, tr("print the answer and the destinations as one JSON object")),
                     QCommandLineOption(kSelectionOption,
                                        tr("convert the text highlighted now, in any application, in place of a "
                                           "text given"))}),
        textCommand(QStringLiteral("add"), tr("convert a text and save the event to the local calendar"),
                    tr("Converts the text and saves the event to the calendar chosen in the settings, or the one\n"
                       "--calendar names, and says where it went. While calendar access has not been decided,\n"
                       "asks on the terminal. With \"-\" in place of the text, reads it from standard input."),
                    {QCommandLineOption(kYesOption, tr("allow calendar access without asking")),
                     QCommandLineOption(kCalendarOption,
                                        tr("save to this calendar: its name or id as \"plumcrest calendars\" "
                                           "lists it, or \"file\" for the calendar file"),
                                        tr("NAME|UID|file"))}),
        {QStringLiteral("calendars"),
         tr("list the calendars that add can save to"),
         tr("Lists the calendars events can be saved to, one a line: the default marked with \"*\", the\n"
            "name, the account and, in brackets, what \"add --calendar\" takes. The calendar file comes\n"
            "last, with its path."),
         {},
         {}},
        {QStringLiteral("links"),
         tr("print the calendar destinations of an event record read as JSON from standard input"),
         tr("Reads one event record from standard input (a JSON object with the string keys title,\n"
            "description, location, startDate, endDate, startTime, endTime and timeZone) and prints its\n"
            "destinations as a JSON array."),
         {},
         {}},
        {QStringLiteral("capture"),
         tr("capture the current selection in the running tray app, as the shortcut does"),
         tr("Asks the running tray app to capture the current selection, as the shortcut does; bind\n"
            "it to a shortcut of the desktop where the app's own shortcut does not work."),
         {},
         {}},
        {QStringLiteral("settings"),
         tr("open the settings window of the running tray app, starting it if needed"),
         tr("Opens the settings window of the running tray app, starting the app if needed."),
         {},
         {}},
        {QStringLiteral("help-window"),
         tr("open the help window of the running tray app, starting it if needed"),
         tr("Opens the help window of the running tray app, starting the app if needed."),
         {},
         {}},
    };
}

QCommandLineOption OptionTable::helpOption()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, tr("display this help and exit"));
}

QCommandLineOption OptionTable::versionOption()
{
    return QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")}, tr("output version information and exit"));
}

QList<QCommandLineOption> OptionTable::topLevelOptions()
{
    return {helpOption(), versionOption()};
}

SubcommandSyntax OptionTable::textCommand(const QString& name, const QString& summary, const QString& description,
                                          const QList<QCommandLineOption>& options)
{
    return {name,
            summary,
            description,
            options,
            {{tr("text"), tr("the text to convert, or \"-\" for standard input"), tr("TEXT...")}}};
}

}  // namespace plumcrest::cli
