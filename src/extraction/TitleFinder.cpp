#include "extraction/TitleFinder.h"

#include <array>

#include "extraction/TextLines.h"

namespace plumcrest::extraction {

namespace {

using K = Term::Kind;

bool isGreeting(const Token& token)
{
    static constexpr std::array<std::string_view, 16> words = {"hi", "hello", "dear", "hey", "hallo", "liebe",
                                                               "lieber", "bonjour", "salut", "hola", "estimado",
                                                               "estimada", "greetings", "moin", "servus", "cher"};
    for (std::string_view word : words) {
        if (token.text == word) {
            return true;
        }
    }
    return false;
}

bool hasContent(const std::vector<Token>& tokens, std::size_t first, std::size_t last)
{
    for (std::size_t i = first; i < last; ++i) {
        if (tokens[i].isWord() || tokens[i].isNumber()) {
            return true;
        }
    }
    return false;
}

// Words that only introduce a removed phrase: "on" in "on Friday", "um" in "um 5".
bool isIntroducer(const Lexicon& lexicon, const std::vector<Token>& tokens, std::size_t i)
{
    static constexpr std::array<std::string_view, 10> repeaters = {"every", "each", "jeden", "jede", "jeder",
                                                                    "chaque", "tous", "toutes", "cada", "todos"};
    if (tokens[i].isSymbol('@')) {
        return true;
    }
    for (std::string_view word : repeaters) {
        if (tokens[i].text == word) {
            return true;
        }
    }
    const TermMatch match = lexicon.match(tokens, i);
    return match.has(K::at) || match.has(K::filler) || match.has(K::opener) || match.has(K::connector)
           || match.has(K::lasting);
}

bool isTrimmable(const Token& token)
{
    return token.kind == Token::Kind::symbol && !token.isSymbol('(') && !token.isSymbol('"') && !token.isSymbol('!')
           && !token.isSymbol('?');
}

std::string cleanTitle(std::string_view text, const std::vector<Token>& tokens, const std::vector<bool>& keep,
                       std::size_t first, std::size_t last, std::size_t maxBytes)
{
    std::vector<std::size_t> kept;
    for (std::size_t i = first; i < last; ++i) {
        if (keep[i]) {
            kept.push_back(i);
        }
    }
    std::size_t begin = 0;
    std::size_t end = kept.size();
    while (begin < end && isTrimmable(tokens[kept[begin]])) {
        ++begin;
    }
    while (end > begin && (isTrimmable(tokens[kept[end - 1]]) || tokens[kept[end - 1]].isSymbol('('))) {
        --end;
    }
    std::string out;
    for (std::size_t k = begin; k < end; ++k) {
        const Token& token = tokens[kept[k]];
        if (!out.empty() && (token.spaceBefore || (k > begin && kept[k - 1] + 1 != kept[k] && !isTrimmable(token)
                                                    && !token.isSymbol('!') && !token.isSymbol('?')))) {
            out.push_back(' ');
        }
        out.append(text.substr(token.begin, token.end - token.begin));
    }
    return cutAtWord(out, maxBytes);
}

}  // namespace

std::string findTitle(std::string_view text, const std::vector<Token>& tokens, const std::vector<bool>& taken,
                      const Lexicon& lexicon, std::size_t maxBytes)
{
    const auto lines = labelledLines(tokens);
    for (const LabelledLine& line : lines) {
        if (line.label == LabelledLine::Label::subject && hasContent(tokens, line.valueToken, line.endToken)) {
            return cutAtWord(joinTokens(text, tokens, line.valueToken, line.endToken), maxBytes);
        }
    }
    std::vector<bool> keep(tokens.size(), true);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!taken[i]) {
            continue;
        }
        keep[i] = false;
        // Also drop the little words that led into the removed phrase.
        for (std::size_t back = i; back > 0 && keep[back - 1] && isIntroducer(lexicon, tokens, back - 1) && i - back < 2;
             --back) {
            keep[back - 1] = false;
        }
    }
    const LabelledLine* fallback = nullptr;
    for (const LabelledLine& line : lines) {
        if (line.label != LabelledLine::Label::none || !hasContent(tokens, line.firstToken, line.endToken)) {
            continue;
        }
        if (fallback == nullptr) {
            fallback = &line;
        }
        if (isGreeting(tokens[line.firstToken]) || tokens[line.endToken - 1].isSymbol(',')) {
            continue;
        }
        // The first sentence of the line is enough.
        std::size_t end = line.firstToken;
        while (end < line.endToken) {
            const Token& token = tokens[end];
            ++end;
            if ((token.isSymbol('.') || token.isSymbol('!') || token.isSymbol('?')) && end < line.endToken
                && tokens[end].spaceBefore && end - line.firstToken > 2) {
                break;
            }
        }
        // The words before the first date, time or place name the event ("Lunch with Anna
        // tomorrow at 1pm", "Open day, Saturday 14 March, 10:00, Paris").
        std::size_t firstRemoved = line.firstToken;
        while (firstRemoved < end && keep[firstRemoved]) {
            ++firstRemoved;
        }
        std::size_t leadingWords = 0;
        for (std::size_t i = line.firstToken; i < firstRemoved; ++i) {
            leadingWords += tokens[i].isWord() ? 1 : 0;
        }
        if (firstRemoved < end && leadingWords >= 1) {
            end = firstRemoved;
        }
        std::string title = cleanTitle(text, tokens, keep, line.firstToken, end, maxBytes);
        if (hasContent(tokens, line.firstToken, end) && !title.empty()) {
            bool meaningful = false;
            for (std::size_t i = line.firstToken; i < end; ++i) {
                meaningful = meaningful || (keep[i] && tokens[i].isWord());
            }
            if (meaningful) {
                return title;
            }
        }
    }
    if (fallback != nullptr) {
        return cutAtWord(joinTokens(text, tokens, fallback->firstToken, fallback->endToken), maxBytes);
    }
    return {};
}

}  // namespace plumcrest::extraction
