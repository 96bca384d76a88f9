#pragma once

#include <string>
#include <string_view>

namespace plumcrest::cli {

// A text as it may reach a person's terminal: control characters other than tab and line feed
// (C0 with carriage return, DEL, C1) and the bidirectional embeddings, overrides and isolates
// (U+202A–U+202E, U+2066–U+2069) become visible escapes (\x1B, \u202E), so a text or a server's
// notice can neither drive the terminal (retitle it, write the clipboard) nor disguise what it
// says. Bytes that are not UTF-8 are escaped likewise.
std::string forTerminal(std::string_view text);

}  // namespace plumcrest::cli
