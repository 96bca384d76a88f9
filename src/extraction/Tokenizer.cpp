#include "extraction/Tokenizer.h"

#include <algorithm>
#include <array>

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

}  // namespace

std::vector<Token> tokenize(std::string_view text, std::size_t maxTokens)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decomposer = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) {
        decomposer = nullptr;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));

    const AsciiClasses& ascii = asciiClasses();
    const auto isSpace = [&ascii](UChar32 c) {
        return c < 0x80 ? ascii.space[static_cast<std::size_t>(c)] : u_isUWhiteSpace(c) || c == 0x85;
    };
    const auto isWord = [&ascii](UChar32 c) {
        return c < 0x80 ? ascii.wordByte[static_cast<std::size_t>(c)] : isWordCharacter(c);
    };

    std::vector<Token> tokens;
    // About one token in four bytes of ordinary text; the vector grows past this when needed.
    tokens.reserve(std::min(maxTokens, text.size() / 4 + 1));
    bool space = false;
    bool lineBreak = false;
    int32_t position = 0;
    while (position < length && tokens.size() < maxTokens) {
        const int32_t start = position;
        UChar32 c = 0;
        U8_NEXT(bytes, position, length, c);
        if (c >= 0 && isSpace(c)) {
            space = true;
            lineBreak = lineBreak || c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029 || c == 0x85;
            continue;
        }
        const bool first = tokens.empty();
        Token& token = tokens.emplace_back();
        token.begin = static_cast<std::size_t>(start);
        token.spaceBefore = space || first;
        token.lineBreakBefore = lineBreak;
        space = false;
        lineBreak = false;
        if (c >= '0' && c <= '9') {
            token.kind = Token::Kind::number;
            while (position < length && bytes[position] >= '0' && bytes[position] <= '9') {
                ++position;
            }
            token.text.assign(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(position - start)));
            if (token.text.size() <= 9) {
                long value = 0;
                for (char digit : token.text) {
                    value = value * 10 + (digit - '0');
                }
                token.value = value;
            }
        } else if (c >= 0 && isWord(c)) {
            token.kind = Token::Kind::word;
            token.capitalized = c < 0x80 ? ascii.upper[static_cast<std::size_t>(c)] : u_isupper(c) || u_istitle(c);
            if (c < 0x80) {
                // The letter is read again as the start of the ASCII run below.
                position = start;
            } else {
                appendFolded(token.text, c, decomposer);
            }
            while (position < length) {
                // A run of ASCII letters is copied and lowercased at once, without decoding.
                const int32_t run = position;
                while (position < length && ascii.wordByte[bytes[position]]) {
                    ++position;
                }
                if (position > run) {
                    const std::size_t from = token.text.size();
                    token.text.resize(from + static_cast<std::size_t>(position - run));
                    char* out = token.text.data() + from;
                    for (int32_t k = run; k < position; ++k) {
                        *out++ = ascii.lower[bytes[k]];
                    }
                    // An ASCII byte the run stopped at is no letter: the word ends here.
                    if (position == length || bytes[position] < 0x80) {
                        break;
                    }
                    continue;
                }
                int32_t next = position;
                UChar32 following = 0;
                U8_NEXT(bytes, next, length, following);
                if (following < 0 || !isWord(following)) {
                    break;
                }
                appendFolded(token.text, following, decomposer);
                position = next;
            }
        } else {
            token.kind = Token::Kind::symbol;
            if (c < 0) {
                token.text = "\xEF\xBF\xBD";
            } else {
                token.text.assign(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(position - start)));
            }
        }
        token.end = static_cast<std::size_t>(position);
    }
    return tokens;
}

}  // namespace plumcrest::extraction
