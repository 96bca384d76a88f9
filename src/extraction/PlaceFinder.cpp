#include "extraction/PlaceFinder.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "extraction/TokenText.h"

namespace plumcrest::extraction {

namespace {

using K = Term::Kind;

bool endsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool isStreetWord(const Lexicon& lexicon, std::size_t i, std::string_view word)
{
    if (lexicon.inList(i, WordList::street)) {
        return true;
    }
    if (word.empty()) {
        return false;
    }
    // The German endings, chosen by the last letter, so most words meet one comparison or none.
    switch (word.back()) {
    case 'e': return endsWith(word, "strasse") || endsWith(word, "gasse") || endsWith(word, "allee");
    case 'r': return endsWith(word, "str");
    case 'g': return endsWith(word, "weg") || endsWith(word, "ring");
    case 'z': return endsWith(word, "platz");
    case 'm': return endsWith(word, "damm");
    default: return false;
    }
}

bool isNameJoiner(const std::vector<Token>& tokens, const Lexicon& lexicon, std::size_t i)
{
    return tokens[i].isWord() && !tokens[i].capitalized && lexicon.inList(i, WordList::nameJoiner);
}

bool isDateWord(const Lexicon& lexicon, std::size_t i)
{
    // The kinds of every phrase at the token hold those of the longest, so most words stop here.
    constexpr std::uint64_t dateKinds = Lexicon::kindBit(K::month) | Lexicon::kindBit(K::weekday)
                                        | Lexicon::kindBit(K::relativeDay) | Lexicon::kindBit(K::dayPart)
                                        | Lexicon::kindBit(K::noon) | Lexicon::kindBit(K::midnight)
                                        | Lexicon::kindBit(K::next) | Lexicon::kindBit(K::thisOne);
    if ((lexicon.kindsAt(i) & dateKinds) == 0) {
        return false;
    }
    const TermMatch match = lexicon.match(i);
    return match.has(K::month) || match.has(K::weekday) || match.has(K::relativeDay) || match.has(K::dayPart)
           || match.has(K::noon) || match.has(K::midnight) || match.has(K::next) || match.has(K::thisOne);
}

std::optional<Place> meetingLink(std::string_view text, const std::vector<Token>& tokens)
{
    static constexpr std::array<std::string_view, 8> hosts = {"zoom.us", "meet.google.com", "teams.microsoft.com",
                                                              "teams.live.com", "webex.com", "whereby.com",
                                                              "meet.jit.si", "gotomeeting.com"};
    std::size_t from = 0;
    while ((from = text.find("http", from)) != std::string_view::npos) {
        std::size_t end = from;
        while (end < text.size() && static_cast<unsigned char>(text[end]) > ' ' && text[end] != '>' && text[end] != '"') {
            ++end;
        }
        const std::string_view url = text.substr(from, end - from);
        if (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0) {
            for (std::string_view host : hosts) {
                if (url.find(host) != std::string_view::npos) {
                    std::string_view clean = url;
                    while (!clean.empty() && (clean.back() == '.' || clean.back() == ',' || clean.back() == ')')) {
                        clean.remove_suffix(1);
                    }
                    Place place{std::string(clean), tokens.size(), tokens.size()};
                    for (std::size_t i = 0; i < tokens.size(); ++i) {
                        if (tokens[i].begin >= from && tokens[i].end <= end) {
                            place.first = std::min(place.first, i);
                            place.last = i + 1;
                        }
                    }
                    if (place.first == tokens.size()) {
                        place.first = place.last = 0;
                    }
                    return place;
                }
            }
        }
        from = end;
    }
    return std::nullopt;
}

// Capitalised words (and numbers after them) from token i: "Café Luna", "Hauptstraße 5".
std::size_t nameEnd(const std::vector<Token>& tokens, const std::vector<bool>& taken, const Lexicon& lexicon,
                    std::size_t i, std::size_t limit)
{
    std::size_t end = i;
    std::size_t lastGood = i;
    while (end < limit && end < tokens.size() && !taken[end] && end - i < 12) {
        const Token& token = tokens[end];
        if (end > i && token.lineBreakBefore) {
            break;
        }
        if (token.isWord() && token.capitalized && !isDateWord(lexicon, end)) {
            lastGood = ++end;
            // "Tom's"
            if (end + 1 < tokens.size() && (tokens[end].isSymbol('\'') || tokens[end].is("\xE2\x80\x99"))
                && !tokens[end].spaceBefore && tokens[end + 1].is("s") && !tokens[end + 1].spaceBefore) {
                end += 2;
                lastGood = end;
            }
        } else if (token.isNumber() && end > i) {
            lastGood = ++end;
        } else if (end > i && (isNameJoiner(tokens, lexicon, end) || ((token.isSymbol('\'') || token.isSymbol('-') || token.isSymbol('&')
                                                         || token.isSymbol('.'))
                                                        && !token.spaceBefore))) {
            ++end;
        } else {
            break;
        }
    }
    return lastGood;
}

bool isPreposition(const std::vector<Token>& tokens, const Lexicon& lexicon, std::size_t i)
{
    return tokens[i].isSymbol('@')
           || (tokens[i].isWord() && !tokens[i].capitalized && lexicon.inList(i, WordList::preposition));
}

// The place's range grows to take the word that introduced it ("in Room 4"), for the title.
std::size_t withPreposition(const std::vector<Token>& tokens, const std::vector<bool>& taken, const Lexicon& lexicon,
                            std::size_t first)
{
    std::size_t start = first;
    while (start > 0 && first - start < 2 && !taken[start - 1]
           && (isPreposition(tokens, lexicon, start - 1) || (start < first + 1 && tokens[start - 1].isWord()
                                                    && (tokens[start - 1].is("the") || tokens[start - 1].is("el")
                                                        || tokens[start - 1].is("la"))))) {
        --start;
        if (isPreposition(tokens, lexicon, start)) {
            break;
        }
    }
    return start < first && isPreposition(tokens, lexicon, start) ? start : first;
}

}  // namespace

std::optional<Place> findPlace(std::string_view text, const std::vector<Token>& tokens,
                               const TextLayout& layout, const std::vector<bool>& taken,
                               const Lexicon& lexicon)
{
    for (const TextLine& line : layout.lines()) {
        if (line.label == TextLine::Label::place && line.contentToken < line.endToken) {
            return Place{joinTokens(text, tokens, line.contentToken, line.endToken), line.firstToken, line.endToken};
        }
    }
    if (auto link = meetingLink(text, tokens)) {
        return link;
    }
    // A street address: "221B Baker Street", "Hauptstraße 5", "12 rue de Rivoli". Its number
    // stands at most six tokens before the street word or five after it, so words with no number
    // that near (nearly all of them) are not looked up.
    std::vector<std::size_t> numbersBefore(tokens.size() + 1, 0);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        numbersBefore[i + 1] = numbersBefore[i] + (tokens[i].isNumber() ? 1 : 0);
    }
    const auto numberNear = [&](std::size_t i) {
        return numbersBefore[std::min(tokens.size(), i + 6)] > numbersBefore[i >= 6 ? i - 6 : 0];
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // "21st" is a day, "Main St" a street.
        if (taken[i] || !tokens[i].isWord() || !tokens[i].spaceBefore || !numberNear(i) || !isStreetWord(lexicon, i, tokens[i].text)) {
            continue;
        }
        std::size_t first = i;
        while (first > 0 && !taken[first - 1] && !tokens[first].lineBreakBefore && i - first < 6
               && ((tokens[first - 1].isWord() && (tokens[first - 1].capitalized || isNameJoiner(tokens, lexicon, first - 1)))
                   || (tokens[first - 1].isNumber() && tokens[first - 1].digits() <= 5))) {
            --first;
            if (tokens[first].isNumber()) {
                break;
            }
        }
        std::size_t last = i + 1;
        while (last < tokens.size() && !taken[last] && !tokens[last].lineBreakBefore && last - i < 6
               && ((tokens[last].isWord() && (tokens[last].capitalized || isNameJoiner(tokens, lexicon, last)))
                   || (tokens[last].isNumber() && tokens[last].digits() <= 5))) {
            ++last;
        }
        const bool numbered = tokens[first].isNumber() || (last > i + 1 && tokens[last - 1].isNumber());
        if (numbered && (tokens[i].capitalized || first < i)) {
            return Place{joinTokens(text, tokens, first, last), withPreposition(tokens, taken, lexicon, first), last};
        }
    }
    // A room: "Room 204", "Raum 3.12", "Salle B".
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!taken[i] && tokens[i].isWord() && lexicon.inList(i, WordList::room) && !taken[i + 1]
            && (tokens[i + 1].isNumber() || tokens[i + 1].capitalized)) {
            std::size_t last = i + 2;
            while (last < tokens.size() && !taken[last] && !tokens[last].spaceBefore
                   && (tokens[last].isNumber() || tokens[last].isWord() || tokens[last].isSymbol('.'))) {
                ++last;
            }
            if (tokens[last - 1].isSymbol('.')) {
                --last;
            }
            std::size_t first = i;
            if (first > 0 && !taken[first - 1] && tokens[first - 1].isWord() && tokens[first - 1].capitalized
                && !tokens[first].lineBreakBefore && !isDateWord(lexicon, first - 1)) {
                --first;
            }
            return Place{joinTokens(text, tokens, first, last), withPreposition(tokens, taken, lexicon, first), last};
        }
    }
    // "at Café Luna", "im Café Central", "chez Paul", "en el Museo del Prado", "@ HQ".
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (taken[i] || !isPreposition(tokens, lexicon, i)) {
            continue;
        }
        std::size_t start = i + 1;
        // "at the Grand Hotel", "en el Hotel", "à la Tour".
        while (start < tokens.size() && start < i + 3 && tokens[start].isWord() && !tokens[start].capitalized
               && lexicon.inList(start, WordList::article)) {
            ++start;
        }
        if (start < tokens.size() && tokens[start].isSymbol('\'')) {
            ++start;
        }
        const std::size_t end = nameEnd(tokens, taken, lexicon, start, tokens.size());
        if (end > start) {
            return Place{joinTokens(text, tokens, start, end), i, end};
        }
    }
    return std::nullopt;
}

}  // namespace plumcrest::extraction
