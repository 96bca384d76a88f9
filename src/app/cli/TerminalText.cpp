#include "app/cli/TerminalText.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <cstdio>

namespace plumcrest::cli {

namespace {

bool needsEscape(UChar32 c)
{
    return (c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029
        || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void appendEscape(std::string& to, const char* format, unsigned value)
{
    char escape[8];
    std::snprintf(escape, sizeof escape, format, value);
    to += escape;
}

}  // namespace

std::string forTerminal(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    std::string shown;
    shown.reserve(text.size());
    int32_t at = 0;
    while (at < length) {
        const int32_t start = at;
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        if (c < 0) {
            for (int32_t i = start; i < at; ++i) {
                appendEscape(shown, "\\x%02X", bytes[i]);
            }
        } else if (!needsEscape(c)) {
            shown.append(text.substr(static_cast<size_t>(start), static_cast<size_t>(at - start)));
        } else {
            appendEscape(shown, c < 0x80 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(c));
        }
    }
    return shown;
}

}  // namespace plumcrest::cli
