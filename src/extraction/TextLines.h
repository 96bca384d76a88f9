#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "extraction/Tokenizer.h"

namespace plumcrest::extraction {

// A labelled line such as "Location: Room 4" or "Betreff: Planung", found through its tokens.
struct LabelledLine {
    enum class Label { none, subject, place, when, other };
    Label label = Label::none;
    std::size_t firstToken = 0;  // the line's first token
    std::size_t valueToken = 0;  // the first token after "label:"
    std::size_t endToken = 0;    // one past the line's last token
};

std::vector<LabelledLine> labelledLines(const std::vector<Token>& tokens);

// The source text of tokens [first, last), white space between them kept as single spaces.
std::string joinTokens(std::string_view text, const std::vector<Token>& tokens, std::size_t first, std::size_t last);

// Cuts a text to at most maxBytes bytes at a word boundary, never inside a UTF-8 sequence.
std::string cutAtWord(std::string_view text, std::size_t maxBytes);

}  // namespace plumcrest::extraction
