#pragma once

#include <string>
#include <string_view>

namespace plumcrest::cli {

// A text as one line may reach a person's terminal: control characters other than tab (C0 with
// line feed and carriage return, DEL, C1), the line and paragraph separators (U+2028, U+2029) and
// the bidirectional embeddings, overrides and isolates (U+202A–U+202E, U+2066–U+2069) become
// visible escapes (\x1B, \u202E), so a text or a server's notice can neither drive the terminal
// (retitle it, write the clipboard), nor forge the lines after it, nor disguise what it says.
// Bytes that are not UTF-8 are escaped likewise.
std::string forTerminal(std::string_view text);

}  // namespace plumcrest::cli
