#pragma once

#include <QStringList>

#include <iosfwd>

namespace plumcrest::cli {

// "plumcrest links": one event record as JSON on the input, its four destinations as a JSON
// array on the output. Returns an ExitStatus; failures are described on the error stream.
int runLinksCommand(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace plumcrest::cli
