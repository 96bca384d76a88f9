#include "extraction/TextLines.h"

#include <algorithm>
#include <array>

namespace plumcrest::extraction {

namespace {

struct LabelWord {
    std::string_view word;
    LabelledLine::Label label;
};

using L = LabelledLine::Label;

constexpr std::array<LabelWord, 52> labelWords = {{
    {"subject", L::subject}, {"title", L::subject}, {"event", L::subject}, {"what", L::subject},
    {"betreff", L::subject}, {"titel", L::subject}, {"thema", L::subject}, {"termin", L::when},
    {"objet", L::subject}, {"titre", L::subject}, {"sujet", L::subject}, {"evenement", L::subject},
    {"asunto", L::subject}, {"titulo", L::subject}, {"evento", L::subject}, {"tema", L::subject},
    {"location", L::place}, {"where", L::place}, {"venue", L::place}, {"place", L::place},
    {"address", L::place}, {"ort", L::place}, {"wo", L::place}, {"veranstaltungsort", L::place},
    {"adresse", L::place}, {"lieu", L::place}, {"ou", L::place}, {"endroit", L::place},
    {"lugar", L::place}, {"ubicacion", L::place}, {"donde", L::place}, {"direccion", L::place},
    {"when", L::when}, {"date", L::when}, {"time", L::when}, {"wann", L::when},
    {"datum", L::when}, {"zeit", L::when}, {"uhrzeit", L::when}, {"quand", L::when},
    {"heure", L::when}, {"cuando", L::when}, {"fecha", L::when}, {"hora", L::when},
    {"from", L::other}, {"to", L::other}, {"cc", L::other}, {"von", L::other},
    {"an", L::other}, {"de", L::other}, {"para", L::other}, {"sent", L::other},
}};

}  // namespace

std::vector<LabelledLine> labelledLines(const std::vector<Token>& tokens)
{
    std::vector<LabelledLine> lines;
    lines.reserve(static_cast<std::size_t>(
        1 + std::count_if(tokens.begin(), tokens.end(), [](const Token& token) { return token.lineBreakBefore; })));
    std::size_t i = 0;
    while (i < tokens.size()) {
        LabelledLine line;
        line.firstToken = i;
        std::size_t end = i + 1;
        while (end < tokens.size() && !tokens[end].lineBreakBefore) {
            ++end;
        }
        line.endToken = end;
        line.valueToken = i;
        if (tokens[i].isWord() && i + 1 < end && tokens[i + 1].isSymbol(':')) {
            for (const LabelWord& candidate : labelWords) {
                if (tokens[i].text == candidate.word) {
                    line.label = candidate.label;
                    line.valueToken = i + 2;
                    break;
                }
            }
        }
        lines.push_back(line);
        i = end;
    }
    return lines;
}

std::string joinTokens(std::string_view text, const std::vector<Token>& tokens, std::size_t first, std::size_t last)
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
