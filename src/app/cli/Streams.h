#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace plumcrest::cli {

// The standard streams a subcommand reads and writes; tests pass string streams.
struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// All of the stream, or nothing when it holds more than `limit` bytes (nothing more is read then).
std::optional<std::string> readAtMost(std::istream& in, std::size_t limit);

// Writes the text for a person as one line, with control characters and line breaks shown as
// escapes (forTerminal), and a line feed.
void writeLine(std::ostream& stream, std::string_view text);

}  // namespace plumcrest::cli
