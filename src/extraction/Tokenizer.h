#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

namespace plumcrest::extraction {

struct Token {
    enum class Kind : std::uint8_t { word, number, symbol };

    // Words: case-folded without diacritics ("Août" → "aout", "ß" → "ss"); numbers: the digits;
    // symbols: the one character as written. It points into the Tokens that hold the token.
    std::string_view text;
    // Numbers: the value, or -1 when longer than nine digits.
    long value = -1;
    std::size_t begin = 0;  // byte offsets in the source text
    std::size_t end = 0;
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
    bool is(std::string_view word) const { return text == word; }
    bool isSymbol(char c) const { return kind == Kind::symbol && text.size() == 1 && text[0] == c; }
    std::size_t digits() const { return kind == Kind::number ? text.size() : 0; }
};

// A flag for each token, one byte each: the finders read one for nearly every token, where a
// vector<bool> costs a shift and a mask per read.
using TokenFlags = std::vector<std::uint8_t>;

// The tokens of a text, with the one buffer their texts point into: a text's tokens cost two
// allocations, where a string for each would cost copies and, for the longer words, one each.
// Moving keeps the texts where they are; a copy would leave them pointing into the original,
// so there is none.
class Tokens {
public:
    using const_iterator = const Token*;

    // The text of every word and number is followed by at least this many readable bytes, so a
    // reader may load it eight bytes at a time and mask off what lies past its end.
    static constexpr std::size_t kPadding = 8;

    Tokens() = default;
    Tokens(Tokens&& other) noexcept
        : m_tokens(std::move(other.m_tokens)), m_texts(std::move(other.m_texts)), m_size(std::exchange(other.m_size, 0)),
          m_lines(std::exchange(other.m_lines, 1))
    {
    }
    Tokens& operator=(Tokens&& other) noexcept
    {
        m_tokens = std::move(other.m_tokens);
        m_texts = std::move(other.m_texts);
        m_size = std::exchange(other.m_size, 0);
        m_lines = std::exchange(other.m_lines, 1);
        return *this;
    }

    std::size_t size() const { return m_size; }
    // The lines the tokens stand on: one, and one more for each token after a line break.
    std::size_t lines() const { return m_lines; }
    bool empty() const { return m_size == 0; }
    const Token& operator[](std::size_t i) const { return m_tokens.get()[i]; }
    const Token& front() const { return m_tokens.get()[0]; }
    const Token& back() const { return m_tokens.get()[m_size - 1]; }
    const_iterator begin() const { return m_tokens.get(); }
    const_iterator end() const { return m_tokens.get() + m_size; }

private:
    friend Tokens tokenize(std::string_view text, std::size_t maxTokens);

    // The tokenizer writes each token in place, once: the storage is raw, and a token, trivially
    // destructible, needs no destructor run.
    struct Release {
        void operator()(Token* tokens) const { ::operator delete(tokens); }
    };

    std::unique_ptr<Token, Release> m_tokens;
    std::unique_ptr<char[]> m_texts;
    std::size_t m_size = 0;
    std::size_t m_lines = 1;
};

// Splits a text into words, digit runs and single symbols; white space only sets the flags
// of the next token. Invalid UTF-8 bytes become U+FFFD symbols, so any byte sequence is accepted.
// At most maxTokens tokens are produced, which bounds the work of every later stage.
Tokens tokenize(std::string_view text, std::size_t maxTokens = 200000);

}  // namespace plumcrest::extraction
