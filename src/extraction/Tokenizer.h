#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plumcrest::extraction {

struct Token {
    enum class Kind { word, number, symbol };

    // Words: case-folded without diacritics ("Août" → "aout", "ß" → "ss"); numbers: the digits;
    // symbols: the one character as written.
    std::string text;
    // Numbers: the value, or -1 when longer than nine digits.
    long value = -1;
    std::size_t begin = 0;  // byte offsets in the source text
    std::size_t end = 0;
    // Beside the flags, where it fills padding: a token takes 64 bytes instead of 72.
    Kind kind = Kind::symbol;
    bool spaceBefore = false;
    bool lineBreakBefore = false;
    bool capitalized = false;
    // Words of two letters or more, all capitals: "EST", "ICE", "BOARDING".
    bool upperCase = false;

    bool isWord() const { return kind == Kind::word; }
    bool isNumber() const { return kind == Kind::number; }
    // The lengths are compared first: most tokens differ from the word in length, which spares
    // the call comparing the bytes.
    bool is(std::string_view word) const { return std::string_view(text) == word; }
    bool isSymbol(char c) const { return kind == Kind::symbol && text.size() == 1 && text[0] == c; }
    std::size_t digits() const { return kind == Kind::number ? text.size() : 0; }
};

// A flag for each token, one byte each: the finders read one for nearly every token, where a
// vector<bool> costs a shift and a mask per read.
using TokenFlags = std::vector<std::uint8_t>;

// Splits a text into words, digit runs and single symbols; white space only sets the flags
// of the next token. Invalid UTF-8 bytes become U+FFFD symbols, so any byte sequence is accepted.
// At most maxTokens tokens are produced, which bounds the work of every later stage.
std::vector<Token> tokenize(std::string_view text, std::size_t maxTokens = 200000);

}  // namespace plumcrest::extraction
