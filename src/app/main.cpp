#include "app/cli/ConvertCommand.h"
#include "app/cli/ExitStatus.h"
#include "app/cli/LinksCommand.h"

#include <plumcrest/BuildConfig.h>

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>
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

constexpr Subcommand kSubcommands[] = {
    {"convert", "convert a text into an event and print it with its calendar destinations", &runConvert},
    {"add", "convert a text and save the event to the local calendar", &runAdd},
    {"links", "print the calendar destinations of an event record read as JSON from standard input", &runLinks},
};

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("plumcrest"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(plumcrest::build::kVersion.data(),
                                                              static_cast<qsizetype>(plumcrest::build::kVersion.size())));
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

    QCoreApplication app(argc, argv);
    setApplicationIdentity();
    QString description = QStringLiteral("Turns highlighted text into calendar events.\n\nSubcommands:");
    for (const auto& subcommand : kSubcommands) {
        description += QStringLiteral("\n  %1  %2").arg(QString::fromUtf8(subcommand.name),
                                                        QString::fromUtf8(subcommand.summary));
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("subcommand"), QStringLiteral("Run one subcommand and exit."),
                                 QStringLiteral("[subcommand]"));
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        std::cerr << "plumcrest: unknown subcommand \"" << parser.positionalArguments().first().toStdString()
                  << "\". See plumcrest --help.\n";
        return plumcrest::cli::badInput;
    }
    return 0;
}
