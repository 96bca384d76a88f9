#pragma once

#include <QStringList>

#include <iosfwd>

namespace plumcrest::cli {

// "plumcrest convert [--json] TEXT|-": converts through the configured backend and prints the
// event, the backend's notice and the destinations. Returns an ExitStatus.
int runConvertCommand(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err);

// "plumcrest add [--yes] TEXT|-": converts, then saves to the local calendar.
int runAddCommand(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace plumcrest::cli
