#include "app/cli/CommandLine.h"

#include "app/PlumcrestApp.h"
#include "app/cli/CalendarsCommand.h"
#include "app/cli/ConvertCommand.h"
#include "app/cli/ExitStatus.h"
#include "app/cli/LinksCommand.h"
#include "model/UnicodeText.h"

#include <plumcrest/BuildConfig.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ostream>

namespace plumcrest::cli {

namespace {

// A subcommand that hands one command to the running tray app.
Subcommand instanceCommand(const QString& name, const QString& summary, const QString& description)
{
    Subcommand subcommand{name, summary, description, {}, {}, {}};
    subcommand.run = [name](const QCommandLineParser&, Streams&) {
        // The tray app this may start must not inherit the ignored SIGPIPE of the command line.
        std::signal(SIGPIPE, SIG_DFL);
        return runInstanceCommand(name);
    };
    return subcommand;
}

// The lines of a help's list: each name padded to a column, then its description.
QString listed(const QList<std::pair<QString, QString>>& entries, qsizetype column)
{
    QString text;
    for (const auto& [name, description] : entries) {
        text += QStringLiteral("  ") + name.leftJustified(std::max(column, name.size() + 2)) + description
              + QLatin1Char('\n');
    }
    return text;
}

QString optionNames(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names()) {
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    }
    return names.join(QStringLiteral(", "));
}

void tell(Streams& io, const QString& text)
{
    writeLine(io.err, text.toStdString());
}

}  // namespace

QList<Subcommand> CommandLine::subcommands()
{
    return {
        ConvertCommand::convert(),
        ConvertCommand::add(),
        CalendarsCommand::calendars(),
        LinksCommand::links(),
        instanceCommand(QStringLiteral("capture"),
                        tr("capture the current selection in the running tray app, as the shortcut does"),
                        tr("Asks the running tray app to capture the current selection, as the shortcut does; bind\n"
                           "it to a shortcut of the desktop where the app's own shortcut does not work.")),
        instanceCommand(QStringLiteral("settings"),
                        tr("open the settings window of the running tray app, starting it if needed"),
                        tr("Opens the settings window of the running tray app, starting the app if needed.")),
        instanceCommand(QStringLiteral("help-window"),
                        tr("open the help window of the running tray app, starting it if needed"),
                        tr("Opens the help window of the running tray app, starting the app if needed.")),
    };
}

QCommandLineOption CommandLine::helpOption()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, tr("display this help and exit"));
}

QCommandLineOption CommandLine::versionOption()
{
    return QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")}, tr("output version information and exit"));
}

QList<QCommandLineOption> CommandLine::topLevelOptions()
{
    return {helpOption(), versionOption()};
}

void CommandLine::setUp(QCommandLineParser& parser, const Subcommand& subcommand)
{
    parser.setApplicationDescription(subcommand.description);
    parser.addOption(helpOption());
    parser.addOptions(subcommand.options);
    for (const auto& argument : subcommand.arguments) {
        parser.addPositionalArgument(argument.name, argument.description, argument.syntax);
    }
}

int CommandLine::run(const std::vector<std::string>& arguments, Streams io)
{
    // A closed pipe is a failed write to report, not a signal that ends the process unannounced.
    std::signal(SIGPIPE, SIG_IGN);
    QStringList decoded;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!isValidUtf8(arguments[i])) {
            tell(io, tr("plumcrest: argument %1 is not valid UTF-8 text.").arg(i + 1));
            return badInput;
        }
        decoded << QString::fromStdString(arguments[i]);
    }
    if (!decoded.isEmpty()) {
        for (const Subcommand& subcommand : subcommands()) {
            if (decoded.first() == subcommand.name) {
                return runSubcommand(subcommand, decoded.mid(1), io);
            }
        }
    }
    return runTopLevel(decoded, io);
}

int CommandLine::runSubcommand(const Subcommand& subcommand, const QStringList& arguments, Streams& io)
{
    QCommandLineParser parser;
    setUp(parser, subcommand);
    if (!parser.parse(QStringList{QStringLiteral("plumcrest")} + arguments)) {
        tell(io, tr("plumcrest %1: %2 Run \"plumcrest %1 --help\" for its usage.").arg(subcommand.name, parser.errorText()));
        return badInput;
    }
    if (parser.isSet(helpOption())) {
        io.out << helpText(parser, subcommand).toStdString();
        return checkedOutput(done, io);
    }
    if (subcommand.arguments.isEmpty() && !parser.positionalArguments().isEmpty()) {
        tell(io, tr("plumcrest %1: unexpected argument \"%2\". Run \"plumcrest %1 --help\" for its usage.")
                     .arg(subcommand.name, parser.positionalArguments().first()));
        return badInput;
    }
    return checkedOutput(subcommand.run(parser, io), io);
}

int CommandLine::runTopLevel(const QStringList& arguments, Streams& io)
{
    QCommandLineParser parser;
    parser.addOptions(topLevelOptions());
    if (!parser.parse(QStringList{QStringLiteral("plumcrest")} + arguments)) {
        tell(io, tr("plumcrest: %1 See plumcrest --help.").arg(parser.errorText()));
        return badInput;
    }
    if (!parser.positionalArguments().isEmpty()) {
        tell(io, tr("plumcrest: unknown subcommand \"%1\". See plumcrest --help.").arg(parser.positionalArguments().first()));
        return badInput;
    }
    if (parser.isSet(helpOption())) {
        io.out << topLevelHelp().toStdString();
    } else if (parser.isSet(versionOption())) {
        io.out << "plumcrest " << build::kVersion << '\n';
    } else {
        tell(io, tr("plumcrest: nothing to do. See plumcrest --help."));
        return badInput;
    }
    return checkedOutput(done, io);
}

QString CommandLine::helpText(const QCommandLineParser& parser, const Subcommand& subcommand)
{
    // Qt's usage line names the program as it was started; ours names the subcommand too.
    QStringList syntax{QStringLiteral("plumcrest"), subcommand.name, tr("[options]")};
    for (const auto& argument : subcommand.arguments) {
        syntax << argument.syntax;
    }
    const QString qtHelp = parser.helpText();
    return tr("Usage: %1").arg(syntax.join(QLatin1Char(' '))) + qtHelp.mid(qtHelp.indexOf(QLatin1Char('\n')));
}

QString CommandLine::topLevelHelp()
{
    QList<std::pair<QString, QString>> subcommandLines;
    for (const Subcommand& subcommand : subcommands()) {
        subcommandLines.append({subcommand.name, subcommand.summary});
    }
    QList<std::pair<QString, QString>> optionLines;
    for (const QCommandLineOption& option : topLevelOptions()) {
        optionLines.append({optionNames(option), option.description()});
    }
    return tr("Usage: plumcrest [OPTION]\n"
              "  or:  plumcrest SUBCOMMAND [OPTION]... [ARGUMENT]...\n"
              "Turns highlighted text into calendar events. Without a subcommand, starts the tray\n"
              "application: highlight text anywhere and press Super+Shift+E.\n"
              "\n"
              "Subcommands:\n"
              "%1"
              "Run \"plumcrest SUBCOMMAND --help\" for a subcommand's options and arguments.\n"
              "\n"
              "Options:\n"
              "%2"
              "\n"
              "Environment:\n"
              "  PLUMCREST_BACKEND_URL  'embedded' (the built-in backend, the default) or\n"
              "                         https://HOST[:PORT]/functions/v1 of a plumcrest-server\n"
              "  PLUMCREST_CA_BUNDLE    PEM file of extra trusted certificate authorities\n"
              "  XDG_CONFIG_HOME        the preferences (plumcrest/plumcrest.ini)\n"
              "  XDG_STATE_HOME         the install key and counters (plumcrest/state.ini)\n"
              "  XDG_DATA_HOME          the calendar file and the built-in backend's data\n"
              "  XDG_CONFIG_DIRS        where a team's plumcrest/plumcrest.conf may set backend_url\n"
              "  XDG_RUNTIME_DIR        where the running tray app listens\n"
              "\n"
              "Exit status:\n"
              "  0  done\n"
              "  1  bad input or usage, or the output could not be written\n"
              "  2  the event's dates are unusable\n"
              "  3  the backend failed\n"
              "  4  calendar access was refused\n")
        .arg(listed(subcommandLines, 13), listed(optionLines, 15));
}

int CommandLine::checkedOutput(int status, Streams& io)
{
    if (status == kSavedWithoutOutput) {
        return done;
    }
    errno = 0;
    io.out.flush();
    if (io.out) {
        return status;
    }
    const int error = errno;
    tell(io, error != 0 ? tr("plumcrest: cannot write the output (%1).").arg(QString::fromLocal8Bit(std::strerror(error)))
                        : tr("plumcrest: cannot write the output."));
    return badInput;
}

}  // namespace plumcrest::cli
