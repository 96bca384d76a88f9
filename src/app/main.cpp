#include "app/cli/ConvertCommand.h"
#include "app/cli/ExitStatus.h"
#include "app/cli/LinksCommand.h"
#include "app/PlumcrestApp.h"

#include <plumcrest/BuildConfig.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <string>
#include <iostream>

namespace {

struct Subcommand {
    const char* name;
    const char* summary;
    int (*run)(const QStringList& arguments);
};

int runLinks(const QStringList& arguments)
{
    return plumcrest::cli::runLinksCommand(arguments, std::cin, std::cout, std::cerr);
}

int runConvert(const QStringList& arguments)
{
    return plumcrest::cli::runConvertCommand(arguments, std::cin, std::cout, std::cerr);
}

int runAdd(const QStringList& arguments)
{
    return plumcrest::cli::runAddCommand(arguments, std::cin, std::cout, std::cerr);
}

int runSettingsWindow(const QStringList&)
{
    return plumcrest::runInstanceCommand(QStringLiteral("settings"));
}

int runHelpWindow(const QStringList&)
{
    return plumcrest::runInstanceCommand(QStringLiteral("help-window"));
}

int runCapture(const QStringList&)
{
    return plumcrest::runInstanceCommand(QStringLiteral("capture"));
}

constexpr Subcommand kSubcommands[] = {
    {"convert", "convert a text into an event and print it with its calendar destinations", &runConvert},
    {"add", "convert a text and save the event to the local calendar", &runAdd},
    {"links", "print the calendar destinations of an event record read as JSON from standard input", &runLinks},
    {"capture", "capture the current selection in the running tray app, as the shortcut does", &runCapture},
    {"settings", "open the settings window of the running tray app, starting it if needed", &runSettingsWindow},
    {"help-window", "open the help window of the running tray app, starting it if needed", &runHelpWindow},
};

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("plumcrest"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(plumcrest::build::kVersion.data(),
                                                              static_cast<qsizetype>(plumcrest::build::kVersion.size())));
}

std::string helpText()
{
    std::string text =
        "Usage: plumcrest [OPTION]\n"
        "  or:  plumcrest SUBCOMMAND [ARGUMENT]...\n"
        "Turns highlighted text into calendar events. Without a subcommand, starts the tray\n"
        "application: highlight text anywhere and press Super+Shift+E.\n"
        "\n"
        "Subcommands:\n";
    for (const auto& subcommand : kSubcommands) {
        std::string name = subcommand.name;
        name.resize(std::max<std::size_t>(name.size() + 2, 13), ' ');
        text += "  " + name + subcommand.summary + "\n";
    }
    text +=
        "Run \"plumcrest SUBCOMMAND --help\" for a subcommand's arguments.\n"
        "\n"
        "Options:\n"
        "  -h, --help     display this help and exit\n"
        "  -v, --version  output version information and exit\n"
        "\n"
        "Environment:\n"
        "  PLUMCREST_BACKEND_URL  'embedded' (the built-in backend, the default) or\n"
        "                         https://HOST[:PORT]/functions/v1 of a plumcrest-server\n"
        "  PLUMCREST_CA_BUNDLE    PEM file of extra trusted certificate authorities\n"
        "  XDG_CONFIG_HOME, XDG_DATA_HOME  where preferences, the calendar file and the\n"
        "                         built-in backend's data are kept\n"
        "\n"
        "Exit status:\n"
        "  0  done\n"
        "  1  bad input or usage\n"
        "  2  the event's dates are unusable\n"
        "  3  the backend failed\n"
        "  4  calendar access was refused\n";
    return text;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc > 1) {
        for (const auto& subcommand : kSubcommands) {
            if (std::strcmp(argv[1], subcommand.name) == 0) {
                // Subcommands run without a display, so never on a GUI application object.
                QCoreApplication app(argc, argv);
                setApplicationIdentity();
                return subcommand.run(QCoreApplication::arguments().mid(2));
            }
        }
    }

    if (argc == 1) {
        return plumcrest::runTrayApp(argc, argv);
    }

    QCoreApplication app(argc, argv);
    setApplicationIdentity();
    const QString first = QString::fromLocal8Bit(argv[1]);
    if (first == QLatin1String("-h") || first == QLatin1String("--help")) {
        std::cout << helpText();
        return plumcrest::cli::done;
    }
    if (first == QLatin1String("-v") || first == QLatin1String("--version")) {
        std::cout << "plumcrest " << plumcrest::build::kVersion << '\n';
        return plumcrest::cli::done;
    }
    std::cerr << "plumcrest: unknown " << (first.startsWith(QLatin1Char('-')) ? "option" : "subcommand") << " \""
              << first.toStdString() << "\". See plumcrest --help.\n";
    return plumcrest::cli::badInput;
}
