#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
    explicit Lexicon(const Tokens& tokens, std::optional<Language> likely = std::nullopt);
    // A copy's hints would be the original's: the hints live in the slots' storage.
    Lexicon(const Lexicon&) = delete;
    Lexicon& operator=(const Lexicon&) = delete;
    Lexicon(Lexicon&&) noexcept = default;
    Lexicon& operator=(Lexicon&&) noexcept = default;
    // The text's language, chosen by counting the words that mark each language.
    Language language() const { return m_primary->language(); }
    const LanguageRules& primary() const { return *m_primary; }
    // The longest phrase starting at token i of the tokens the lexicon was built for.
    TermMatch match(std::size_t i) const
    {
        if (i >= m_size || m_slots[i].candidates == 0) {
            return {};
        }
        return m_candidates[m_slots[i].candidates - 1].match;
    }
    // The longest phrase at token i that has a term of this kind.
    TermMatch match(std::size_t i, Term::Kind kind) const
    {
        // Nearly every question is answered no, by the token's kinds alone.
        if (i >= m_size || (m_slots[i].kinds & kindBit(kind)) == 0) {
            return {};
        }
        return longestOfKind(i, kind);
    }
    // The kinds of the phrases matching at token i, as kindBit values.
    std::uint64_t kindsAt(std::size_t i) const { return i < m_size ? m_slots[i].kinds : 0; }

    // The word lists token i belongs to, as listBit values.
    std::uint32_t listsAt(std::size_t i) const { return i < m_size ? m_slots[i].lists : 0; }
    // The first token from `from` on that is a word of this list, or the tokens' count.
    std::size_t nextInList(std::size_t from, WordList list) const
    {
        while (from < m_size && (m_slots[from].lists & listBit(list)) == 0) {
            ++from;
        }
        return from < m_size ? from : m_size;
    }
    // Whether token i is a word of this list.
    bool inList(std::size_t i, WordList list) const
    {
        return i < m_size && (m_slots[i].lists & listBit(list)) != 0;
    }

    // Hints for the scans that look at a few tokens only, one bit each; nearly every token has
    // none. kMayStartZone: where a time zone may be written, for the zone finder: a capitalised
    // word ("Europe/Berlin", "EST", "UTC+2"), a word a zone's name or the word for a place's time
    // starts ("eastern", "heure"), and the symbols "+", "-" (an offset after a clock) and "(" (an
    // invitation's label). kBeforePlaceTime: one of the kZoneReach tokens before a word for a
    // place's time ("Berlin time"). kNotPlainWord: a number, a symbol, or a word some phrase
    // starts with: any token but a plain word, where no parser starts.
    static constexpr std::uint8_t kMayStartZone = 1;
    static constexpr std::uint8_t kBeforePlaceTime = 2;
    static constexpr std::uint8_t kNotPlainWord = 4;
    static constexpr std::size_t kZoneReach = 6;
    std::uint8_t hintsAt(std::size_t i) const { return i < m_size ? m_hints[i] : 0; }
    // The first token from `from` on with any of these hints, or the tokens' count: the hints are
    // read eight at a time.
    std::size_t nextHint(std::size_t from, std::uint8_t hints) const
    {
        const std::uint64_t mask = hints * 0x0101010101010101ULL;
        while (from < m_size) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, m_hints + from, sizeof eight);
            if ((eight & mask) != 0) {
                if constexpr (std::endian::native == std::endian::little) {
                    return from + static_cast<std::size_t>(std::countr_zero(eight & mask)) / 8;
                }
                while ((m_hints[from] & hints) == 0) {
                    ++from;
                }
                return from;
            }
            from += 8;
        }
        return m_size;
    }

    static constexpr std::uint64_t kindBit(Term::Kind kind) { return std::uint64_t{1} << static_cast<unsigned>(kind); }
    static constexpr std::uint32_t listBit(WordList list) { return std::uint32_t{1} << static_cast<unsigned>(list); }
    static_assert(static_cast<unsigned>(WordList::mailDate) < 32, "a word list is one bit of a token's lists");
    static_assert(static_cast<unsigned>(Term::Kind::clockOffset) < 64, "a kind is one bit of a token's kinds");

private:
    // A phrase matching at a token, and the kinds of its terms.
    struct Candidate {
        TermMatch match;
        std::uint64_t kinds = 0;
        bool last = false;  // the token's last candidate
    };
    // What the lexicon knows of one token: the kinds of the terms of all phrases matching there,
    // the word lists holding it, and where its candidates start in m_candidates, plus one (0: it
    // has none). They run to the one marked last, longest first, phrases of equal length in
    // table order.
    struct Slot {
        std::uint64_t kinds = 0;
        std::uint32_t lists = 0;
        std::uint32_t candidates = 0;
    };

    TermMatch longestOfKind(std::size_t i, Term::Kind kind) const;

    // The analysis of a text, in three steps: the hints and lists of each token, the text's
    // language, the phrases matching at each token in that language.
    struct Analysis;
    void markHints(const Tokens& tokens, Analysis& analysis);
    void findCandidates(const Tokens& tokens, const Analysis& analysis);

    const LanguageRules* m_primary = nullptr;
    std::vector<Candidate> m_candidates;
    // One per token, and after them, in the same allocation, the hints: one per token and
    // kHintPadding zeros after them, so eight can always be read.
    std::vector<Slot> m_slots;
    std::uint8_t* m_hints = nullptr;
    static constexpr std::size_t kHintPadding = 8;
    std::size_t m_size = 0;
};

}  // namespace plumcrest::extraction
