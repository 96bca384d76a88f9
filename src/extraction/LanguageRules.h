#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "extraction/Tokenizer.h"

namespace plumcrest::extraction {

enum class Language { english, german, french, spanish };

// What a word or phrase means to the parsers. A word may carry several meanings
// ("morgen": tomorrow and morning); each parser asks only for the kinds it knows.
struct Term {
    enum class Kind {
        month,          // value 1–12
        weekday,        // value 0 (Sunday)–6; value2 1 for an abbreviation that needs a date beside it
        number,         // a number word: value
        unit,           // value: Unit
        relativeDay,    // value: days from today; value2: DayPart for "tonight", "this morning"
        dayPart,        // value: DayPart
        noon,
        midnight,
        meridiem,       // value 0 am, 1 pm
        hourMark,       // "Uhr", "h", "o'clock"
        ordinal,        // "st", "th", "er", "º"
        connector,      // range "to": "bis", "au", "a", "until"
        opener,         // range "from": "von", "du", "de", "desde", "between"
        next,           // "next"; value2 1 when written after the weekday ("vendredi prochain")
        thisOne,        // "this", "diesen", "ce"
        last,
        within,         // "in", "dans", "en", "dentro de", "+"
        later,          // "later", "from now", "plus tard": after an amount
        after,          // "after": amount after an anchor
        ago,
        at,             // "at", "um", "à", "a las": before a clock time
        filler,         // "the", "of", "den", "de", "le": skipped between date parts
        workday,        // "weekday", "business day"
        lasting,        // "for": before a duration
        clockOffset,    // value: minutes from the hour ("half past" 30, "quarter to" -15, "halb" -30);
                        // value2 1 when written after the hour ("et demie", "y cuarto"); the last kind
    };
    Kind kind;
    int value = 0;
    int value2 = 0;
};

enum Unit { minuteUnit, hourUnit, dayUnit, weekUnit, monthUnit, yearUnit };
enum DayPart { noDayPart, morning, afternoon, evening, night };

struct TermMatch {
    const std::vector<Term>* terms = nullptr;
    std::size_t next = 0;  // the token after the phrase

    bool has(Term::Kind kind) const;
    const Term* find(Term::Kind kind) const;
};

// One language's words and phrases as data, with the longest-phrase lookup the parsers share.
class LanguageRules {
public:
    static const LanguageRules& forLanguage(Language language);

    Language language() const { return language_; }

    struct Phrase {
        std::vector<std::string> words;
        std::vector<Term> terms;
    };
    using Phrases = std::vector<Phrase>;

    // The phrases whose first word is this one, or null.
    const Phrases* phrasesStartingWith(const std::string& word) const;
    // The token after the phrase when the phrase starts at token i, whose word is known to be the
    // phrase's first; joined "'" and "-" inside a phrase are skipped.
    static std::optional<std::size_t> phraseEnd(const Phrase& phrase, const std::vector<Token>& tokens, std::size_t i);
    // Adds, for each word this language knows, how strongly it marks the language to
    // weights[word][slot], for choosing the language of a text.
    void addDetectionWeights(std::unordered_map<std::string, std::array<int, 4>>& weights, std::size_t slot) const;

private:
    explicit LanguageRules(Language language);
    void add(std::string_view phrase, Term term);
    void addMarkers(std::initializer_list<std::string_view> words);

    Language language_;
    std::unordered_map<std::string, std::vector<Phrase>> phrasesByFirstWord_;
    std::unordered_map<std::string, bool> markers_;

    friend struct RuleTables;
};

// Word lists of the title and place finders. The lexicon's one lookup per word answers them
// too, so the finders test a bit instead of comparing the word with each entry.
enum class WordList : std::uint8_t { street, room, nameJoiner, article, preposition, greeting, repeater };

// The rules a parser consults: the text's language first, English as a fallback for the
// words every language borrows ("pm", "Deadline"). Building it looks each word up once in one
// table of all languages, picks the text's language from the words, and finds the phrases
// matching at each token, so the many questions the parsers ask about one token cost a scan
// of a list that is nearly always empty or one entry long.
class Lexicon {
public:
    explicit Lexicon(const std::vector<Token>& tokens);
    // The text's language, chosen by counting the words that mark each language.
    Language language() const { return primary_->language(); }
    const LanguageRules& primary() const { return *primary_; }
    // The longest phrase starting at token i of the tokens the lexicon was built for.
    TermMatch match(std::size_t i) const
    {
        if (i >= kinds_.size() || firstCandidate_[i] == firstCandidate_[i + 1]) {
            return {};
        }
        return candidates_[firstCandidate_[i]];
    }
    // The longest phrase at token i that has a term of this kind.
    TermMatch match(std::size_t i, Term::Kind kind) const
    {
        // Nearly every question is answered no, by the token's kinds alone.
        if (i >= kinds_.size() || (kinds_[i] & kindBit(kind)) == 0) {
            return {};
        }
        return longestOfKind(i, kind);
    }
    // The kinds of the phrases matching at token i, as kindBit values.
    std::uint64_t kindsAt(std::size_t i) const { return i < kinds_.size() ? kinds_[i] : 0; }

    // Whether token i is a word of this list.
    bool inList(std::size_t i, WordList list) const
    {
        return i < lists_.size() && (lists_[i] & listBit(list)) != 0;
    }

    static constexpr std::uint64_t kindBit(Term::Kind kind) { return std::uint64_t{1} << static_cast<unsigned>(kind); }
    static constexpr std::uint8_t listBit(WordList list) { return static_cast<std::uint8_t>(1U << static_cast<unsigned>(list)); }
    static_assert(static_cast<unsigned>(Term::Kind::clockOffset) < 64, "a kind is one bit of a token's kinds");

private:

    TermMatch longestOfKind(std::size_t i, Term::Kind kind) const;

    const LanguageRules* primary_ = nullptr;
    // The phrases matching at token i are candidates_[firstCandidate_[i], firstCandidate_[i + 1]),
    // longest first, phrases of equal length in table order.
    std::vector<TermMatch> candidates_;
    std::vector<std::uint32_t> firstCandidate_;
    // The kinds of the terms of all phrases matching at token i, one bit each.
    std::vector<std::uint64_t> kinds_;
    // The word lists token i belongs to, one listBit each.
    std::vector<std::uint8_t> lists_;
};

}  // namespace plumcrest::extraction
