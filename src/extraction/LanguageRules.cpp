#include "extraction/LanguageRules.h"

#include "extraction/RuleBuilder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace plumcrest::extraction {

using K = Term::Kind;

bool TermMatch::has(Term::Kind kind) const
{
    return find(kind) != nullptr;
}

const Term* TermMatch::find(Term::Kind kind) const
{
    if (terms == nullptr) {
        return nullptr;
    }
    for (const Term& term : *terms) {
        if (term.kind == kind) {
            return &term;
        }
    }
    return nullptr;
}

LanguageRules::LanguageRules(Language language) : m_language(language) {}

void LanguageRules::add(std::string_view phrase, Term term)
{
    std::vector<std::string> words;
    std::string current;
    for (char c : phrase) {
        if (c == ' ' || c == '\'' || c == '-') {
            if (!current.empty()) {
                words.push_back(std::move(current));
                current.clear();
            }
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) {
        words.push_back(std::move(current));
    }
    if (words.empty()) {
        return;
    }
    auto& list = m_phrasesByFirstWord[words.front()];
    for (Phrase& existing : list) {
        if (existing.words == words) {
            existing.terms.push_back(term);
            return;
        }
    }
    list.push_back({std::move(words), {term}});
}

const LanguageRules::Phrases* LanguageRules::phrasesStartingWith(const std::string& word) const
{
    const auto found = m_phrasesByFirstWord.find(word);
    return found == m_phrasesByFirstWord.end() ? nullptr : &found->second;
}

std::optional<std::size_t> LanguageRules::phraseEnd(const Phrase& phrase, const Tokens& tokens, std::size_t i)
{
    std::size_t at = i + 1;
    for (std::size_t w = 1; w < phrase.words.size(); ++w) {
        // A joining mark between two parts of one phrase: "aujourd'hui", "après-midi", "a.m.".
        if (at < tokens.size() && tokens[at].kind == Token::Kind::symbol && !tokens[at].spaceBefore
            && (tokens[at].is("'") || tokens[at].is("\xE2\x80\x99") || tokens[at].is("-")
                || tokens[at].is("."))
            && at + 1 < tokens.size() && !tokens[at + 1].spaceBefore) {
            ++at;
        }
        if (at >= tokens.size() || !tokens[at].isWord() || tokens[at].text != phrase.words[w]) {
            return std::nullopt;
        }
        ++at;
    }
    return at;
}

const LanguageRules& LanguageRules::forLanguage(Language language)
{
    static const std::array<LanguageRules, 4> all = {englishRules(), germanRules(), frenchRules(), spanishRules()};
    return all[static_cast<std::size_t>(language)];
}

namespace {

// How much a phrase says about its language: a full weekday name much, a month, a day word or
// a unit somewhat, a small word that every language has ("a", "mo", "an") nothing.
int phraseWeight(const LanguageRules::Phrase& phrase, const std::string& firstWord)
{
    int weight = 0;
    for (const Term& term : phrase.terms) {
        switch (term.kind) {
        // "week end" says nothing of its first word's language.
        case K::weekday: weight = std::max(weight, !term.abbreviation && phrase.words.size() == 1 ? 2 : 0); break;
        case K::number:
        case K::unit: weight = std::max(weight, firstWord.size() >= 3 ? 1 : 0); break;
        case K::month:
        case K::relativeDay:
        case K::dayPart:
        case K::noon:
        case K::midnight:
        case K::hourMark:
        case K::ago:
        case K::next:
        case K::clockOffset: weight = std::max(weight, 1); break;
        default: break;
        }
    }
    return weight;
}

}  // namespace

void LanguageRules::addDetectionWeights(std::unordered_map<std::string, std::array<int, 4>>& weights,
                                        std::size_t slot) const
{
    for (const auto& [word, phrases] : m_phrasesByFirstWord) {
        // A longer phrase speaks for its first word only when that word means nothing alone
        // ("aujourd'hui"), not when it is a small word of its own ("a quarter past").
        const bool standsAlone = std::any_of(phrases.begin(), phrases.end(),
                                             [](const Phrase& phrase) { return phrase.words.size() == 1; });
        int weight = 0;
        for (const Phrase& phrase : phrases) {
            if (phrase.words.size() == 1 || !standsAlone) {
                weight = std::max(weight, phraseWeight(phrase, word));
            }
        }
        weights[word][slot] += weight;
    }
    for (const auto& [word, isMarker] : m_markers) {
        weights[word][slot] += isMarker ? 2 : 0;
    }
}

}  // namespace plumcrest::extraction
