#include "extraction/TitleFinder.h"

#include <cstdint>

#include "extraction/TokenText.h"

namespace plumcrest::extraction {

namespace {

using K = Term::Kind;

bool hasContent(const std::vector<Token>& tokens, std::size_t first, std::size_t last)
{
    for (std::size_t i = first; i < last; ++i) {
        if (tokens[i].isWord() || tokens[i].isNumber()) {
            return true;
        }
    }
    return false;
}

// Words that only introduce a removed phrase: "on" in "on Friday", "um" in "um 5", "every".
bool isIntroducer(const Lexicon& lexicon, const std::vector<Token>& tokens, std::size_t i)
{
    constexpr std::uint64_t introducing = Lexicon::kindBit(K::at) | Lexicon::kindBit(K::filler)
                                          | Lexicon::kindBit(K::opener) | Lexicon::kindBit(K::connector)
                                          | Lexicon::kindBit(K::lasting);
    if (tokens[i].isSymbol('@') || lexicon.inList(i, WordList::repeater)) {
        return true;
    }
    // The kinds of every phrase at the token hold those of the longest, so most words stop here.
    if ((lexicon.kindsAt(i) & introducing) == 0) {
        return false;
    }
    const TermMatch match = lexicon.match(i);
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
    kept.reserve(last - first);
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

std::string findTitle(std::string_view text, const std::vector<Token>& tokens, const TextLayout& layout,
                      const std::vector<bool>& taken, const Lexicon& lexicon, std::size_t eventToken, std::size_t maxBytes)
{
    for (const TextLine& line : layout.lines()) {
        if (line.label == TextLine::Label::subject && hasContent(tokens, line.contentToken, line.endToken)) {
            return cutAtWord(joinTokens(text, tokens, line.contentToken, line.endToken), maxBytes);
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
    // Sentences of the unlabelled lines; greetings ("Hi Anna,") name nothing.
    struct Sentence {
        std::size_t first;
        std::size_t last;
    };
    std::vector<Sentence> sentences;
    sentences.reserve(2 * layout.lines().size());
    const TextLine* fallback = nullptr;
    for (const TextLine& line : layout.lines()) {
        if (line.label != TextLine::Label::none || !hasContent(tokens, line.firstToken, line.endToken)) {
            continue;
        }
        if (fallback == nullptr) {
            fallback = &line;
        }
        std::size_t start = line.firstToken;
        for (std::size_t end = line.firstToken; end < line.endToken;) {
            const Token& token = tokens[end];
            ++end;
            // A dot ends a sentence only after a few tokens, so "Dr. Müller" stays whole.
            const bool stop = ((token.isSymbol('.') && end - start > 2) || token.isSymbol('!') || token.isSymbol('?'))
                              && end < line.endToken && tokens[end].spaceBefore;
            if (stop || end == line.endToken) {
                const bool greeting = lexicon.inList(start, WordList::greeting) && (end - start <= 4 || tokens[end - 1].isSymbol(','));
                if (!greeting && hasContent(tokens, start, end)) {
                    sentences.push_back({start, end});
                }
                start = end;
            }
        }
    }
    // The words before the first date, time or place name the event ("Lunch with Anna tomorrow
    // at 1pm", "Open day, Saturday 14 March, 10:00, Paris"); otherwise what is left of the sentence.
    auto titleOf = [&](const Sentence& sentence) -> std::string {
        std::size_t end = sentence.last;
        std::size_t firstRemoved = sentence.first;
        while (firstRemoved < end && keep[firstRemoved]) {
            ++firstRemoved;
        }
        bool leadingWord = false;
        for (std::size_t i = sentence.first; i < firstRemoved; ++i) {
            leadingWord = leadingWord || tokens[i].isWord();
        }
        if (firstRemoved < end && leadingWord) {
            end = firstRemoved;
        }
        bool meaningful = false;
        for (std::size_t i = sentence.first; i < end; ++i) {
            meaningful = meaningful || (keep[i] && tokens[i].isWord());
        }
        return meaningful ? cleanTitle(text, tokens, keep, sentence.first, end, maxBytes) : std::string();
    };
    // The sentence that holds the event's date comes first, then the text's first sentences.
    if (eventToken < tokens.size()) {
        for (const Sentence& sentence : sentences) {
            if (eventToken >= sentence.first && eventToken < sentence.last) {
                if (std::string title = titleOf(sentence); !title.empty()) {
                    return title;
                }
            }
        }
    }
    for (const Sentence& sentence : sentences) {
        if (std::string title = titleOf(sentence); !title.empty()) {
            return title;
        }
    }
    if (fallback != nullptr) {
        return cutAtWord(joinTokens(text, tokens, fallback->firstToken, fallback->endToken), maxBytes);
    }
    return {};
}

}  // namespace plumcrest::extraction
