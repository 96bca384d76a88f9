#pragma once

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>
#include <QString>

namespace plumcrest::cli {

struct PositionalArgument {
    QString name;
    QString description;
    // As the usage line shows it, e.g. "TEXT...".
    QString syntax;
};

// What a subcommand of plumcrest takes and what its help says. Every subcommand also takes
// -h/--help (OptionTable::helpOption()); one without positional arguments refuses any.
struct SubcommandSyntax {
    QString name;
    QString summary;
    QString description;
    QList<QCommandLineOption> options;
    QList<PositionalArgument> arguments;
};

// The options of plumcrest's subcommands, as their parsers read them.
inline const QString kJsonOption = QStringLiteral("json");
inline const QString kSelectionOption = QStringLiteral("selection");
inline const QString kYesOption = QStringLiteral("yes");
inline const QString kCalendarOption = QStringLiteral("calendar");

// plumcrest's command line as data: the one table that its parsers, its help and its shell
// completions are made from. It needs Qt Core alone.
class OptionTable {
    Q_DECLARE_TR_FUNCTIONS(OptionTable)

public:
    // Every subcommand, in the order the help lists them.
    static QList<SubcommandSyntax> subcommands();
    // The options of plumcrest without a subcommand.
    static QList<QCommandLineOption> topLevelOptions();
    static QCommandLineOption helpOption();
    static QCommandLineOption versionOption();

private:
    // A subcommand that takes a text and options of its own.
    static SubcommandSyntax textCommand(const QString& name, const QString& summary, const QString& description,
                                        const QList<QCommandLineOption>& options);
};

}  // namespace plumcrest::cli
