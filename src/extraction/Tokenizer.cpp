#include "extraction/Tokenizer.h"

#include "extraction/AsciiRuns.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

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

// Writes c case-folded and without combining marks to `out`, up to kMaxFolded bytes; returns the
// length. ASCII takes the short way. No letter's folding comes near the bound: the longest, of a
// Hangul syllable of three jamo, is nine bytes (ICU 72).
constexpr std::size_t kMaxFolded = 64;

std::size_t folded(char* out, UChar32 c, const icu::Normalizer2* decomposer)
{
    if (c < 0x80) {
        out[0] = static_cast<char>(asciiLower(c));
        return 1;
    }
    icu::UnicodeString folded(c);
    folded.foldCase();
    icu::UnicodeString decomposed;
    UErrorCode status = U_ZERO_ERROR;
    if (decomposer != nullptr) {
        decomposer->normalize(folded, decomposed, status);
    }
    const icu::UnicodeString& source = U_SUCCESS(status) && decomposer != nullptr ? decomposed : folded;
    std::size_t length = 0;
    for (int32_t i = 0; i < source.length();) {
        const UChar32 part = source.char32At(i);
        i += U16_LENGTH(part);
        if (u_getCombiningClass(part) != 0 || (u_getIntPropertyValue(part, UCHAR_GENERAL_CATEGORY_MASK) & U_GC_M_MASK)) {
            continue;
        }
        char buffer[4];
        int32_t written = 0;
        UBool error = false;
        U8_APPEND(buffer, written, 4, part, error);
        if (!error && length + static_cast<std::size_t>(written) <= kMaxFolded) {
            std::memcpy(out + length, buffer, static_cast<std::size_t>(written));
            length += static_cast<std::size_t>(written);
        }
    }
    return length;
}

// What a byte starts, for the tokenizer's dispatch: ASCII makes up nearly all of most texts.
enum class ByteClass : std::uint8_t { space, lineBreak, letter, digit, symbol, outsideAscii };

struct AsciiClasses {
    std::array<bool, 0x80> space{};
    std::array<bool, 0x80> upper{};
    // By byte, so a run of ASCII letters is scanned with one read per byte; bytes of multi-byte
    // characters are false and leave the run to the decoding path.
    std::array<bool, 0x100> wordByte{};
    // The byte lowercased: the folding of an ASCII letter.
    std::array<char, 0x100> lower{};
    std::array<ByteClass, 0x100> classes{};
};

// What the tokenizer asks about a character, answered by ICU once for each ASCII character:
// a table read costs less than a property lookup. The ASCII word characters are the letters.
const AsciiClasses& asciiClasses()
{
    static const AsciiClasses classes = [] {
        AsciiClasses table;
        for (UChar32 c = 0; c < 0x80; ++c) {
            const auto at = static_cast<std::size_t>(c);
            table.space[at] = u_isUWhiteSpace(c);
            table.wordByte[at] = isWordCharacter(c);
            table.upper[at] = u_isupper(c) || u_istitle(c);
            table.classes[at] = c == '\n' || c == '\r' ? ByteClass::lineBreak
                                : table.space[at]      ? ByteClass::space
                                : c >= '0' && c <= '9' ? ByteClass::digit
                                : table.wordByte[at]   ? ByteClass::letter
                                                       : ByteClass::symbol;
        }
        for (std::size_t b = 0x80; b < table.classes.size(); ++b) {
            table.classes[b] = ByteClass::outsideAscii;
        }
        for (std::size_t b = 0; b < table.lower.size(); ++b) {
            table.lower[b] = static_cast<char>(asciiLower(static_cast<UChar32>(b)));
        }
        return table;
    }();
    return classes;
}

const icu::Normalizer2* decomposer()
{
    static const icu::Normalizer2* const nfd = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* instance = icu::Normalizer2::getNFDInstance(status);
        return U_FAILURE(status) ? nullptr : instance;
    }();
    return nfd;
}

bool isSpaceOutsideAscii(UChar32 c)
{
    return u_isUWhiteSpace(c) || c == 0x85;
}

bool isUpperOutsideAscii(UChar32 c)
{
    return u_isupper(c) || u_istitle(c);
}

// An invalid byte's token text, the same for all of them.
constexpr char kReplacement[] = "\xEF\xBF\xBD";

// The tokens read so far, in raw storage that grows by doubling.
struct TokenStore {
    explicit TokenStore(std::size_t initial)
        : capacity(std::max<std::size_t>(initial, 1)), data(static_cast<Token*>(::operator new(capacity * sizeof(Token))))
    {
    }
    TokenStore(const TokenStore&) = delete;
    TokenStore& operator=(const TokenStore&) = delete;
    ~TokenStore() { ::operator delete(data); }

    // Room for the next token.
    Token* next()
    {
        if (count == capacity) {
            grow();
        }
        return data + count;
    }
    [[gnu::noinline]] void grow()
    {
        static_assert(std::is_trivially_copyable_v<Token> && std::is_trivially_destructible_v<Token>);
        auto* larger = static_cast<Token*>(::operator new(2 * capacity * sizeof(Token)));
        std::memcpy(static_cast<void*>(larger), data, count * sizeof(Token));
        ::operator delete(data);
        data = larger;
        capacity *= 2;
    }
    Token* release() { return std::exchange(data, nullptr); }

    std::size_t capacity;
    Token* data;
    std::size_t count = 0;
};

// The buffer the tokens' texts are written to. It holds the text's length and kSlack bytes more,
// so a step of sixteen letters always fits: every token but a word with letters outside ASCII
// writes no more bytes than it reads, and such a letter's folding makes room before it is
// written. So after every step, capacity - used >= the bytes left to read + kSlack.
struct TextBuffer {
    // Room for the widest step of letters, and at least the padding readers may load.
    static constexpr std::size_t kSlack = 16;
    static_assert(kSlack >= Tokens::kPadding);

    explicit TextBuffer(std::size_t length)
        : capacity(length + kSlack), data(std::make_unique_for_overwrite<char[]>(capacity))
    {
    }

    // Writes a letter outside ASCII folded at `used`, after making room for it and for the
    // `left` bytes still to read. A larger buffer takes the finished tokens' texts along.
    [[gnu::noinline]] void appendFolded(UChar32 c, std::size_t left, TokenStore& tokens)
    {
        char buffer[kMaxFolded];
        const std::size_t length = folded(buffer, c, decomposer());
        const std::size_t room = length + left + kSlack;
        if (capacity - used < room) {
            grow(used + room, tokens);
        }
        std::memcpy(data.get() + used, buffer, length);
        used += length;
    }

    void grow(std::size_t needed, TokenStore& tokens)
    {
        const std::size_t larger = std::max(needed, 2 * capacity);
        auto moved = std::make_unique_for_overwrite<char[]>(larger);
        std::memcpy(moved.get(), data.get(), used);
        const auto oldBegin = reinterpret_cast<std::uintptr_t>(data.get());
        for (Token* token = tokens.data; token != tokens.data + tokens.count; ++token) {
            const auto at = reinterpret_cast<std::uintptr_t>(token->text.data());
            if (at >= oldBegin && at <= oldBegin + used) {
                token->text = std::string_view(moved.get() + (at - oldBegin), token->text.size());
            }
        }
        data = std::move(moved);
        capacity = larger;
    }

    std::size_t capacity;
    std::size_t used = 0;
    std::unique_ptr<char[]> data;
};

// The state of one text's reading: the rare paths take it by reference, the loop of
// tokenize keeps its hot parts in locals.
struct Reader {
    const uint8_t* bytes;
    int32_t length;
    const AsciiClasses& ascii;
    TextBuffer& out;
    TokenStore& tokens;

    bool isWord(UChar32 c) const
    {
        return c < 0x80 ? ascii.wordByte[static_cast<std::size_t>(c)] : isWordCharacter(c);
    }

    // Reads on in a word from `position`, where an ASCII run of its letters ended at a byte
    // outside ASCII or where its first letter, outside ASCII, was read: letters outside ASCII
    // decoded and folded one at a time, ASCII runs copied lowercased at once. Returns the
    // position after the word; keeps allUpper and letters up to date.
    [[gnu::noinline]] int32_t continueWord(int32_t position, bool& allUpper, int32_t& letters)
    {
        while (position < length) {
            const int32_t run = position;
            while (position < length && ascii.wordByte[bytes[position]]) {
                out.data[out.used++] = ascii.lower[bytes[position]];
                ++position;
            }
            if (position > run) {
                letters += position - run;
                for (int32_t k = run; k < position && allUpper; ++k) {
                    allUpper = ascii.upper[bytes[k]];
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
            out.appendFolded(following, static_cast<std::size_t>(length - position), tokens);
            allUpper = allUpper && (u_isupper(following) || u_getCombiningClass(following) != 0);
            ++letters;
            position = next;
        }
        return position;
    }

    // What starts with a byte outside ASCII: white space, a token, or an invalid sequence, which
    // becomes the replacement symbol.
    enum class Outside : std::uint8_t { space, lineBreak, token, invalid };
    struct OutsideRead {
        int32_t end;  // the position after it
        Outside what;
    };

    // Reads what starts at `start` with a byte outside ASCII; a token's kind, flags and text go
    // to `token`.
    [[gnu::noinline]] OutsideRead readOutsideAscii(int32_t start, Token& token)
    {
        int32_t position = start;
        UChar32 c = 0;
        U8_NEXT(bytes, position, length, c);
        if (c >= 0 && isSpaceOutsideAscii(c)) {
            return {position, c == 0x2028 || c == 0x2029 || c == 0x85 ? Outside::lineBreak : Outside::space};
        }
        if (c >= 0 && isWord(c)) {
            token.kind = Token::Kind::word;
            token.capitalized = isUpperOutsideAscii(c);
            bool allUpper = token.capitalized;
            int32_t letters = 1;
            out.appendFolded(c, static_cast<std::size_t>(length - position), tokens);
            position = continueWord(position, allUpper, letters);
            token.upperCase = allUpper && letters >= 2;
            return {position, Outside::token};
        }
        token.kind = Token::Kind::symbol;
        if (c < 0) {
            return {position, Outside::invalid};
        }
        for (int32_t k = start; k < position; ++k) {
            out.data[out.used++] = static_cast<char>(bytes[k]);
        }
        return {position, Outside::token};
    }
};

// Reads the ASCII letters of a word from `position`, lowercased; returns the position after
// them. allUpper stays true while every letter read is a capital.
inline int32_t readAsciiLetters(Reader& reader, int32_t position, bool& allUpper)
{
    const uint8_t* const bytes = reader.bytes;
    const int32_t length = reader.length;
    TextBuffer& out = reader.out;
    // The wide steps write their whole width, which the buffer's slack has room for.
    char* const write = out.data.get();
    std::size_t used = out.used;
    // The capitals of the run are checked up to here; the first letter's already is.
    int32_t checked = position + 1;
    bool ended = false;
    while (!ended && length - position >= 16) {
        const LetterRun run = letterRun16(bytes + position, write + used);
        allUpper = allUpper && run.capitals;
        used += static_cast<std::size_t>(run.letters);
        position += run.letters;
        checked = position;
        ended = run.letters < 16;
    }
    while (!ended && length - position >= 8) {
        const int letters = letterRun8(bytes + position, write + used);
        used += static_cast<std::size_t>(letters);
        position += letters;
        ended = letters < 8;
    }
    out.used = used;
    if (!ended) {
        while (position < length && reader.ascii.wordByte[bytes[position]]) {
            out.data[out.used++] = reader.ascii.lower[bytes[position]];
            ++position;
        }
    }
    for (int32_t k = checked; k < position && allUpper; ++k) {
        allUpper = reader.ascii.upper[bytes[k]];
    }
    return position;
}

// Reads the digits of a number from `position`, as they are; returns the position after them.
inline int32_t readDigits(Reader& reader, int32_t position)
{
    const uint8_t* const bytes = reader.bytes;
    const int32_t length = reader.length;
    char* const write = reader.out.data.get();
    std::size_t used = reader.out.used;
    bool ended = false;
    while (!ended && length - position >= 16) {
        const int digits = digitRun16(bytes + position, write + used);
        used += static_cast<std::size_t>(digits);
        position += digits;
        ended = digits < 16;
    }
    if (!ended) {
        while (position < length && bytes[position] >= '0' && bytes[position] <= '9') {
            write[used++] = static_cast<char>(bytes[position]);
            ++position;
        }
    }
    reader.out.used = used;
    return position;
}

// A word that starts with an ASCII letter; returns the position after it.
inline int32_t readWord(Reader& reader, int32_t start, Token& token)
{
    token.kind = Token::Kind::word;
    const bool capitalized = reader.ascii.upper[reader.bytes[start]];
    token.capitalized = capitalized;
    bool allUpper = capitalized;
    int32_t position = readAsciiLetters(reader, start, allUpper);
    int32_t letters = position - start;
    // The letters go on outside ASCII: "Café", "Straße".
    if (position < reader.length && reader.bytes[position] >= 0x80) {
        position = reader.continueWord(position, allUpper, letters);
    }
    token.upperCase = allUpper && letters >= 2;
    return position;
}

// A run of digits and its value; returns the position after it.
inline int32_t readNumber(Reader& reader, int32_t start, Token& token)
{
    token.kind = Token::Kind::number;
    const int32_t position = readDigits(reader, start);
    if (position - start <= 9) {
        long value = 0;
        for (int32_t k = start; k < position; ++k) {
            value = value * 10 + (reader.bytes[k] - '0');
        }
        token.value = value;
    }
    return position;
}

}  // namespace

// One loop over the text; what is rare (anything outside ASCII) is read out of line.
Tokens tokenize(std::string_view text, std::size_t maxTokens)
{
    const AsciiClasses& ascii = asciiClasses();
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    TextBuffer out(static_cast<std::size_t>(length));
    // About one token in four bytes of ordinary text; the store grows past this when needed.
    TokenStore tokens(std::min(maxTokens, text.size() / 4 + 1));
    Reader reader{bytes, length, ascii, out, tokens};
    int32_t position = 0;
    bool space = false;
    bool lineBreak = false;
    std::size_t lines = 1;
    while (position < length && tokens.count < maxTokens) {
        const int32_t start = position;
        const uint8_t lead = bytes[position];
        const ByteClass byteClass = ascii.classes[lead];
        // White space is no token: it sets the flags of the next one.
        if (byteClass == ByteClass::space) {
            space = true;
            ++position;
            continue;
        }
        if (byteClass == ByteClass::lineBreak) {
            space = true;
            lineBreak = true;
            ++position;
            continue;
        }
        const std::size_t textStart = out.used;
        // The token is written in place as it is read, rather than kept in locals that would
        // not all fit in registers; it counts once complete.
        Token* const token = tokens.next();
        token->value = -1;
        token->begin = static_cast<std::size_t>(start);
        token->kind = Token::Kind::symbol;
        token->spaceBefore = space || tokens.count == 0;
        token->lineBreakBefore = lineBreak;
        token->capitalized = false;
        token->upperCase = false;
        bool invalid = false;
        if (byteClass == ByteClass::letter) {
            position = readWord(reader, start, *token);
        } else if (byteClass == ByteClass::digit) {
            position = readNumber(reader, start, *token);
        } else if (byteClass == ByteClass::symbol) {
            ++position;
            out.data[out.used++] = static_cast<char>(lead);
        } else {
            // White space outside ASCII leaves the token unwritten: it does not count.
            const Reader::OutsideRead outside = reader.readOutsideAscii(start, *token);
            position = outside.end;
            if (outside.what == Reader::Outside::space || outside.what == Reader::Outside::lineBreak) {
                space = true;
                lineBreak = lineBreak || outside.what == Reader::Outside::lineBreak;
                continue;
            }
            invalid = outside.what == Reader::Outside::invalid;
        }
        token->end = static_cast<std::size_t>(position);
        // The text last: the buffer may have moved while a word was read.
        token->text = invalid ? std::string_view(kReplacement, sizeof kReplacement - 1)
                              : std::string_view(out.data.get() + textStart, out.used - textStart);
        ++tokens.count;
        lines += lineBreak ? 1 : 0;
        lineBreak = false;
        // The one space that follows most tokens, read here rather than by a turn of the loop.
        space = position < length && ascii.classes[bytes[position]] == ByteClass::space;
        position += space ? 1 : 0;
    }
    // The slack past the last text, which readers may load: written, so what they mask off is
    // no uninitialised memory.
    std::memset(out.data.get() + out.used, 0, Tokens::kPadding);
    Tokens result;
    result.m_size = tokens.count;
    result.m_lines = lines;
    result.m_tokens.reset(tokens.release());
    result.m_texts = std::move(out.data);
    return result;
}

}  // namespace plumcrest::extraction
