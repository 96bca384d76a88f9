#pragma once

#include "app/cli/OptionTable.h"
#include "app/cli/Streams.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace plumcrest::cli {

// One subcommand of plumcrest: its entry of the option table and what it does.
struct Subcommand : SubcommandSyntax {
    // Runs with the parsed arguments unless help was asked for; returns an ExitStatus.
    std::function<int(const QCommandLineParser& parser, Streams& io)> run;
};

// plumcrest's command line on QCommandLineParser: the table of subcommands, their parsing,
// help and errors, and the check that the output was written.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // Every subcommand of the option table, in its order, each with what it does.
    static QList<Subcommand> subcommands();

    // The parser of one subcommand: its options, -h/--help and its arguments.
    static void setUp(QCommandLineParser& parser, const Subcommand& subcommand);

    // `arguments` follow the program's name, as the process got them. Returns an ExitStatus.
    static int run(const std::vector<std::string>& arguments, Streams io);

private:
    static int runSubcommand(const Subcommand& subcommand, const QStringList& arguments, Streams& io);
    static int runTopLevel(const QStringList& arguments, Streams& io);
    static QString helpText(const QCommandLineParser& parser, const Subcommand& subcommand);
    static QString topLevelHelp();
    // Whatever the subcommand's status, output that could not be written fails it.
    static int checkedOutput(int status, Streams& io);
};

}  // namespace plumcrest::cli
