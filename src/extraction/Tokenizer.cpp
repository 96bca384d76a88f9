#include "extraction/Tokenizer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace plumcrest::extraction {

namespace {

bool isWordCharacter(UChar32 c)
{
    return u_isalpha(c) || u_getIntPropertyValue(c, UCHAR_GENERAL_CATEGORY_MASK) & U_GC_M_MASK;
}

UChar32 asciiLower(UChar32 c)
{
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

// Appends c case-folded and without combining marks; ASCII takes the short way.
void appendFolded(std::string& out, UChar32 c, const icu::Normalizer2* decomposer)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(asciiLower(c)));
        return;
    }
    icu::UnicodeString folded(c);
    folded.foldCase();
    icu::UnicodeString decomposed;
    UErrorCode status = U_ZERO_ERROR;
    if (decomposer != nullptr) {
        decomposer->normalize(folded, decomposed, status);
    }
    const icu::UnicodeString& source = U_SUCCESS(status) && decomposer != nullptr ? decomposed : folded;
    for (int32_t i = 0; i < source.length();) {
        const UChar32 part = source.char32At(i);
        i += U16_LENGTH(part);
        if (u_getCombiningClass(part) != 0 || (u_getIntPropertyValue(part, UCHAR_GENERAL_CATEGORY_MASK) & U_GC_M_MASK)) {
            continue;
        }
        char buffer[4];
        int32_t length = 0;
        UBool error = false;
        U8_APPEND(buffer, length, 4, part, error);
        if (!error) {
            out.append(buffer, static_cast<std::size_t>(length));
        }
    }
}

// What the tokenizer asks about a character, answered by ICU once for each ASCII character:
// ASCII makes up nearly all of most texts, and a table read costs less than a property lookup.
struct AsciiClasses {
    std::array<bool, 0x80> space{};
    std::array<bool, 0x80> upper{};
    // By byte, so a run of ASCII letters is scanned with one read per byte; bytes of multi-byte
    // characters are false and leave the run to the decoding path.
    std::array<bool, 0x100> wordByte{};
    // The byte lowercased: the folding of an ASCII letter.
    std::array<char, 0x100> lower{};
};

const AsciiClasses& asciiClasses()
{
    static const AsciiClasses classes = [] {
        AsciiClasses table;
        for (UChar32 c = 0; c < 0x80; ++c) {
            const auto at = static_cast<std::size_t>(c);
            table.space[at] = u_isUWhiteSpace(c);
            table.wordByte[at] = isWordCharacter(c);
            table.upper[at] = u_isupper(c) || u_istitle(c);
        }
        for (std::size_t b = 0; b < table.lower.size(); ++b) {
            table.lower[b] = static_cast<char>(asciiLower(static_cast<UChar32>(b)));
        }
        return table;
    }();
    return classes;
}

// Reads a text one token at a time. White space is no token: it sets the flags of the next one.
class Scanner {
public:
    explicit Scanner(std::string_view text)
        : m_text(text), m_bytes(reinterpret_cast<const uint8_t*>(text.data())),
          m_length(static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX))), m_ascii(asciiClasses())
    {
        UErrorCode status = U_ZERO_ERROR;
        m_decomposer = icu::Normalizer2::getNFDInstance(status);
        if (U_FAILURE(status)) {
            m_decomposer = nullptr;
        }
    }

    bool atEnd() const { return m_position >= m_length; }

    // Reads white space, or one token into `tokens`.
    void step(std::vector<Token>& tokens)
    {
        const int32_t start = m_position;
        UChar32 c = 0;
        U8_NEXT(m_bytes, m_position, m_length, c);
        if (c >= 0 && isSpace(c)) {
            m_space = true;
            m_lineBreak = m_lineBreak || c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029 || c == 0x85;
            return;
        }
        const bool first = tokens.empty();
        Token& token = tokens.emplace_back();
        token.begin = static_cast<std::size_t>(start);
        token.spaceBefore = m_space || first;
        token.lineBreakBefore = m_lineBreak;
        m_space = false;
        m_lineBreak = false;
        if (c >= '0' && c <= '9') {
            readNumber(token, start);
        } else if (c >= 0 && isWord(c)) {
            readWord(token, start, c);
        } else {
            readSymbol(token, start, c);
        }
        token.end = static_cast<std::size_t>(m_position);
    }

private:
    bool isSpace(UChar32 c) const
    {
        return c < 0x80 ? m_ascii.space[static_cast<std::size_t>(c)] : u_isUWhiteSpace(c) || c == 0x85;
    }
    bool isWord(UChar32 c) const
    {
        return c < 0x80 ? m_ascii.wordByte[static_cast<std::size_t>(c)] : isWordCharacter(c);
    }
    std::string_view from(int32_t start) const
    {
        return m_text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(m_position - start));
    }

    void readNumber(Token& token, int32_t start)
    {
        token.kind = Token::Kind::number;
        while (m_position < m_length && m_bytes[m_position] >= '0' && m_bytes[m_position] <= '9') {
            ++m_position;
        }
        token.text.assign(from(start));
        if (token.text.size() <= 9) {
            long value = 0;
            for (char digit : token.text) {
                value = value * 10 + (digit - '0');
            }
            token.value = value;
        }
    }

    void readWord(Token& token, int32_t start, UChar32 c)
    {
        token.kind = Token::Kind::word;
        token.capitalized = c < 0x80 ? m_ascii.upper[static_cast<std::size_t>(c)] : u_isupper(c) || u_istitle(c);
        bool allUpper = token.capitalized;
        int32_t letters = 0;
        if (c < 0x80) {
            // The letter is read again as the start of the ASCII run below.
            m_position = start;
        } else {
            appendFolded(token.text, c, m_decomposer);
            ++letters;
        }
        while (m_position < m_length) {
            const int32_t run = m_position;
            if (readAsciiRun(token.text)) {
                letters += m_position - run;
                for (int32_t k = run; k < m_position && allUpper; ++k) {
                    allUpper = m_ascii.upper[m_bytes[k]];
                }
                // An ASCII byte the run stopped at is no letter: the word ends here.
                if (m_position == m_length || m_bytes[m_position] < 0x80) {
                    break;
                }
                continue;
            }
            int32_t next = m_position;
            UChar32 following = 0;
            U8_NEXT(m_bytes, next, m_length, following);
            if (following < 0 || !isWord(following)) {
                break;
            }
            appendFolded(token.text, following, m_decomposer);
            allUpper = allUpper && (u_isupper(following) || u_getCombiningClass(following) != 0);
            ++letters;
            m_position = next;
        }
        token.upperCase = allUpper && letters >= 2;
    }

    // Copies a run of ASCII letters lowercased at once, without decoding; false when none starts here.
    bool readAsciiRun(std::string& out)
    {
        const int32_t run = m_position;
        if (!readLetterChunks(out)) {
            const int32_t rest = m_position;
            while (m_position < m_length && m_ascii.wordByte[m_bytes[m_position]]) {
                ++m_position;
            }
            const std::size_t at = out.size();
            out.resize(at + static_cast<std::size_t>(m_position - rest));
            char* write = out.data() + at;
            for (int32_t k = rest; k < m_position; ++k) {
                *write++ = m_ascii.lower[m_bytes[k]];
            }
        }
        return m_position > run;
    }

    // Reads ASCII letters eight bytes at a time into `out`, lowercased, while eight bytes remain;
    // true when it found the end of the run, false when fewer than eight bytes are left to read.
    // A word is nearly always read in one step. The ASCII word characters are the letters, so the
    // run ends where wordByte would end it.
    bool readLetterChunks(std::string& out)
    {
        if constexpr (std::endian::native != std::endian::little) {
            return false;
        }
        while (m_length - m_position >= 8) {
            std::uint64_t bytes = 0;
            std::memcpy(&bytes, m_bytes + m_position, sizeof bytes);
            const std::uint64_t letters = asciiLetterBits(bytes);
            // Setting bit 5 lowercases an ASCII letter; the first byte is the lowest.
            const std::uint64_t lowered = bytes | 0x2020202020202020ULL;
            const int count = letters == kHighBits ? 8 : std::countr_zero(~letters & kHighBits) / 8;
            out.append(reinterpret_cast<const char*>(&lowered), static_cast<std::size_t>(count));
            m_position += count;
            if (count < 8) {
                return true;
            }
        }
        return false;
    }

    // The high bit of each byte of `bytes` that is an ASCII letter, and no other bit.
    static std::uint64_t asciiLetterBits(std::uint64_t bytes)
    {
        // Bit 5 set makes capitals small; without the high bit no byte carries into the next.
        const std::uint64_t folded = (bytes | 0x2020202020202020ULL) & 0x7F7F7F7F7F7F7F7FULL;
        const std::uint64_t fromA = folded + (kHighBits - 0x6161616161616161ULL);  // high bit: >= 'a'
        const std::uint64_t pastZ = folded + (kHighBits - 0x7B7B7B7B7B7B7B7BULL);  // high bit: > 'z'
        return fromA & ~pastZ & ~bytes & kHighBits;
    }

    static constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

    void readSymbol(Token& token, int32_t start, UChar32 c)
    {
        token.kind = Token::Kind::symbol;
        if (c < 0) {
            token.text = "\xEF\xBF\xBD";
        } else {
            token.text.assign(from(start));
        }
    }

    std::string_view m_text;
    const uint8_t* m_bytes;
    int32_t m_length;
    int32_t m_position = 0;
    const AsciiClasses& m_ascii;
    const icu::Normalizer2* m_decomposer = nullptr;
    bool m_space = false;
    bool m_lineBreak = false;
};

}  // namespace

std::vector<Token> tokenize(std::string_view text, std::size_t maxTokens)
{
    std::vector<Token> tokens;
    // About one token in four bytes of ordinary text; the vector grows past this when needed.
    tokens.reserve(std::min(maxTokens, text.size() / 4 + 1));
    Scanner scanner(text);
    while (!scanner.atEnd() && tokens.size() < maxTokens) {
        scanner.step(tokens);
    }
    return tokens;
}

}  // namespace plumcrest::extraction
