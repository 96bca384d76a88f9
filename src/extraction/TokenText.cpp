#include "extraction/TokenText.h"

namespace plumcrest::extraction {

std::string joinTokens(std::string_view text, const Tokens& tokens, std::size_t first, std::size_t last)
{
    std::string out;
    for (std::size_t i = first; i < last && i < tokens.size(); ++i) {
        if (!out.empty() && tokens[i].spaceBefore) {
            out.push_back(' ');
        }
        out.append(text.substr(tokens[i].begin, tokens[i].end - tokens[i].begin));
    }
    return out;
}

std::string cutAtWord(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) {
        return std::string(text);
    }
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    const std::size_t space = text.rfind(' ', cut);
    if (space != std::string_view::npos && space > maxBytes / 2) {
        cut = space;
    }
    return std::string(text.substr(0, cut));
}

}  // namespace plumcrest::extraction
