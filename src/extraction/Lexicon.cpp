#include "extraction/Lexicon.h"

#include <array>
#include <string>
#include <unordered_map>
#include <utility>

#include <boost/unordered/unordered_flat_map.hpp>

namespace plumcrest::extraction {

namespace {

// What the tables of all languages know about one word.
struct KnownWord {
    std::array<const LanguageRules::Phrases*, 4> phrases{};  // by Language
    std::array<int, 4> weights{};                             // how strongly it marks each language
    std::uint32_t lists = 0;                                  // listBit of each word list holding it
};

// Looked up for every word of every text: a flat table keeps a lookup to one or two cache lines.
using KnownWords = boost::unordered_flat_map<std::string, KnownWord>;

const KnownWords& knownWords()
{
    static const KnownWords table = [] {
        std::unordered_map<std::string, std::array<int, 4>> weights;
        for (std::size_t l = 0; l < kLanguages.size(); ++l) {
            LanguageRules::forLanguage(kLanguages[l]).addDetectionWeights(weights, l);
        }
        KnownWords words;
        for (const auto& [word, wordWeights] : weights) {
            KnownWord& known = words[word];
            known.weights = wordWeights;
            for (Language language : kLanguages) {
                known.phrases[static_cast<std::size_t>(language)] = LanguageRules::forLanguage(language).phrasesStartingWith(word);
            }
        }
        for (Language language : kLanguages) {
            for (const auto& [word, list] : LanguageRules::forLanguage(language).listedWords()) {
                words[word].lists |= Lexicon::listBit(list);
            }
        }
        return words;
    }();
    return table;
}

// Only the first words count; the first lines of a text decide as well as the whole.
constexpr std::size_t kDetectionWords = 400;

// The language of the highest score; of equal ones, the likely one, else the first.
Language bestLanguage(const std::array<int, 4>& scores, Language likely)
{
    std::size_t best = static_cast<std::size_t>(likely);
    for (std::size_t l = 0; l < scores.size(); ++l) {
        if (scores[l] > scores[best]) {
            best = l;
        }
    }
    return kLanguages[best];
}

// False where the word after token i rules out a phrase of several words at once: the phrases of
// a common first word ("in", "the") nearly all differ at the next word. A mark between words
// ("aujourd'hui") is left to the whole phrase's reading.
bool mayContinue(const LanguageRules::Phrase& phrase, const std::vector<Token>& tokens, std::size_t i)
{
    return i + 1 < tokens.size() && (!tokens[i + 1].isWord() || tokens[i + 1].text == phrase.words[1]);
}

}  // namespace

Lexicon::Lexicon(const std::vector<Token>& tokens, std::optional<Language> likely)
{
    const KnownWords& table = knownWords();
    std::vector<const KnownWord*> entries(tokens.size(), nullptr);
    std::size_t known = 0;
    std::array<int, 4> scores{};
    std::size_t words = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].isWord()) {
            continue;
        }
        const auto found = table.find(tokens[i].text);
        const bool counted = words < kDetectionWords;
        words += counted ? 1 : 0;
        if (found == table.end()) {
            continue;
        }
        entries[i] = &found->second;
        ++known;
        // Capitals are acronyms and zones ("CET", "EST"), and letters glued to digits are marks
        // ("10am", "3rd"): no words of a language.
        const bool mark = tokens[i].upperCase || (i > 0 && !tokens[i].spaceBefore && tokens[i - 1].isNumber());
        if (counted && !mark) {
            for (std::size_t l = 0; l < scores.size(); ++l) {
                scores[l] += found->second.weights[l];
            }
        }
    }
    const Language language = bestLanguage(scores, likely.value_or(Language::english));
    m_primary = &LanguageRules::forLanguage(language);
    const auto primarySlot = static_cast<std::size_t>(language);
    const auto fallbackSlot = static_cast<std::size_t>(Language::english);

    m_firstCandidate.reserve(tokens.size() + 1);
    // A known word nearly always matches one phrase at most, so the list rarely grows past this.
    m_candidates.reserve(known);
    m_kinds.assign(tokens.size(), 0);
    m_lists.assign(tokens.size(), 0);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        m_firstCandidate.push_back(static_cast<std::uint32_t>(m_candidates.size()));
        if (entries[i] == nullptr) {
            continue;
        }
        m_lists[i] = entries[i]->lists;
        // A word the text's language knows keeps that language's meaning ("mar" is Tuesday in
        // French); English speaks where none of its phrases stands here ("week", not "week-end").
        if (!addCandidates(entries[i]->phrases[primarySlot], tokens, i) && primarySlot != fallbackSlot) {
            addCandidates(entries[i]->phrases[fallbackSlot], tokens, i);
        }
    }
    m_firstCandidate.push_back(static_cast<std::uint32_t>(m_candidates.size()));
}

bool Lexicon::addCandidates(const LanguageRules::Phrases* phrases, const std::vector<Token>& tokens, std::size_t i)
{
    if (phrases == nullptr) {
        return false;
    }
    const std::size_t begin = m_candidates.size();
    for (const LanguageRules::Phrase& phrase : *phrases) {
        if (phrase.words.size() > 1 && !mayContinue(phrase, tokens, i)) {
            continue;
        }
        if (const auto end = phrase.words.size() == 1 ? i + 1 : LanguageRules::phraseEnd(phrase, tokens, i)) {
            m_candidates.push_back({&phrase.terms, *end});
            for (const Term& term : phrase.terms) {
                m_kinds[i] |= kindBit(term.kind);
            }
            // Insertion keeps the order stable; the lists are a few entries long.
            for (std::size_t at = m_candidates.size() - 1; at > begin && m_candidates[at - 1].next < m_candidates[at].next; --at) {
                std::swap(m_candidates[at - 1], m_candidates[at]);
            }
        }
    }
    return m_candidates.size() > begin;
}

TermMatch Lexicon::longestOfKind(std::size_t i, Term::Kind kind) const
{
    for (std::uint32_t c = m_firstCandidate[i]; c < m_firstCandidate[i + 1]; ++c) {
        if (m_candidates[c].has(kind)) {
            return m_candidates[c];
        }
    }
    return {};
}

}  // namespace plumcrest::extraction
