#pragma once

#include "app/cli/CommandLine.h"

#include <QCoreApplication>

namespace plumcrest {
class BackendConversion;
class EventCalendar;
}  // namespace plumcrest

namespace plumcrest::cli {

// "plumcrest convert [--json] TEXT|-|--selection": converts through the configured backend (the
// text given, or the session's highlighted text) and prints the event, the backend's notice and
// the destinations. "plumcrest add [--yes] TEXT|-": converts, then saves to the calendar chosen in
// the settings or with --calendar. Input that is not UTF-8, empty, or longer than the built-in
// backend converts is refused before the backend is called.
class ConvertCommand {
    Q_DECLARE_TR_FUNCTIONS(ConvertCommand)

public:
    // `save` tells add from convert.
    static int run(const QCommandLineParser& parser, Streams& io, bool save);

private:
    struct Invocation;

    // Converts and, unless the dates are unusable, builds the destinations and saves. Failures are
    // reported with the texts the panel shows; the return value is the exit status.
    static int convertAndSave(BackendConversion& conversion, EventCalendar& calendar, const Invocation& invocation,
                              Streams& io);
};

}  // namespace plumcrest::cli
