#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "extraction/Tokenizer.h"

namespace plumcrest::extraction {

// The source text of tokens [first, last), white space between them kept as single spaces.
std::string joinTokens(std::string_view text, const Tokens& tokens, std::size_t first, std::size_t last);

// Cuts a text to at most maxBytes bytes at a word boundary, never inside a UTF-8 sequence.
std::string cutAtWord(std::string_view text, std::size_t maxBytes);

}  // namespace plumcrest::extraction
