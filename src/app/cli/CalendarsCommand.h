#pragma once

#include "app/cli/CommandLine.h"
#include "platform/CalendarChoice.h"

#include <QCoreApplication>

#include <optional>
#include <string>
#include <vector>

namespace plumcrest::cli {

// "plumcrest calendars": the calendars "add" can save to, one a line: the default marked with
// "*", the name, the account and, in brackets, the id that --calendar takes; the calendar file
// last, with its path.
class CalendarsCommand {
    Q_DECLARE_TR_FUNCTIONS(CalendarsCommand)

public:
    static int run(Streams& io);

    // The id of the calendar `wanted` names: an id as listed, else a name only one calendar has
    // (compared exactly, then ignoring case). Otherwise says why on the error stream, with the
    // calendars that could be meant, and returns nothing.
    static std::optional<std::string> resolve(const std::vector<CalendarChoice>& choices, const QString& wanted,
                                              Streams& io);

    // The calendars as the command lists them, or with the read-only ones too; reading them can
    // fail with PlatformFailure.
    static std::vector<CalendarChoice> listed(bool writableOnly = true);

private:
    static void print(const std::vector<CalendarChoice>& choices, std::ostream& out);
};

}  // namespace plumcrest::cli
