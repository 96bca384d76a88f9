#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "extraction/LanguageRules.h"
#include "extraction/Tokenizer.h"

namespace plumcrest::extraction {

// The rules a parser consults: the text's language first, English as a fallback for the
// words every language borrows ("pm", "Deadline"). Building it looks each word up once in one
// table of all languages, picks the text's language from the words, and finds the phrases
// matching at each token, so the many questions the parsers ask about one token cost a scan
// of a list that is nearly always empty or one entry long.
class Lexicon {
public:
    // likely: the language of the user's region, which decides where the words do not.
    explicit Lexicon(const std::vector<Token>& tokens, std::optional<Language> likely = std::nullopt);
    // The text's language, chosen by counting the words that mark each language.
    Language language() const { return m_primary->language(); }
    const LanguageRules& primary() const { return *m_primary; }
    // The longest phrase starting at token i of the tokens the lexicon was built for.
    TermMatch match(std::size_t i) const
    {
        if (i >= m_kinds.size() || m_firstCandidate[i] == m_firstCandidate[i + 1]) {
            return {};
        }
        return m_candidates[m_firstCandidate[i]];
    }
    // The longest phrase at token i that has a term of this kind.
    TermMatch match(std::size_t i, Term::Kind kind) const
    {
        // Nearly every question is answered no, by the token's kinds alone.
        if (i >= m_kinds.size() || (m_kinds[i] & kindBit(kind)) == 0) {
            return {};
        }
        return longestOfKind(i, kind);
    }
    // The kinds of the phrases matching at token i, as kindBit values.
    std::uint64_t kindsAt(std::size_t i) const { return i < m_kinds.size() ? m_kinds[i] : 0; }

    // Whether token i is a word of this list.
    bool inList(std::size_t i, WordList list) const
    {
        return i < m_lists.size() && (m_lists[i] & listBit(list)) != 0;
    }

    static constexpr std::uint64_t kindBit(Term::Kind kind) { return std::uint64_t{1} << static_cast<unsigned>(kind); }
    static constexpr std::uint32_t listBit(WordList list) { return std::uint32_t{1} << static_cast<unsigned>(list); }
    static_assert(static_cast<unsigned>(WordList::timeBeforePlace) < 32, "a word list is one bit of a token's lists");
    static_assert(static_cast<unsigned>(Term::Kind::clockOffset) < 64, "a kind is one bit of a token's kinds");

private:
    TermMatch longestOfKind(std::size_t i, Term::Kind kind) const;
    // Adds the phrases that match at token i as its candidates; false when none does.
    bool addCandidates(const LanguageRules::Phrases* phrases, const std::vector<Token>& tokens, std::size_t i);

    const LanguageRules* m_primary = nullptr;
    // The phrases matching at token i are m_candidates[m_firstCandidate[i], m_firstCandidate[i + 1]),
    // longest first, phrases of equal length in table order.
    std::vector<TermMatch> m_candidates;
    std::vector<std::uint32_t> m_firstCandidate;
    // The kinds of the terms of all phrases matching at token i, one bit each.
    std::vector<std::uint64_t> m_kinds;
    // The word lists token i belongs to, one listBit each.
    std::vector<std::uint32_t> m_lists;
};

}  // namespace plumcrest::extraction
