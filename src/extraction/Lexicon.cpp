#include "extraction/Lexicon.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include <boost/container/small_vector.hpp>

#include "extraction/ZoneNames.h"

namespace plumcrest::extraction {

namespace {

using Phrase = LanguageRules::Phrase;

std::uint64_t kindsOf(const std::vector<Term>& terms)
{
    std::uint64_t kinds = 0;
    for (const Term& term : terms) {
        kinds |= Lexicon::kindBit(term.kind);
    }
    return kinds;
}

// What one language reads in a word: the phrase of the word alone, and the phrases of several
// words it starts, in table order, longer[first, first + count) of all words' such phrases.
struct Reading {
    const std::vector<Term>* alone = nullptr;
    std::uint64_t aloneKinds = 0;
    std::uint32_t firstLonger = 0;
    std::uint32_t longerCount = 0;
    // The second words of the longer phrases, one wordBit each: a word after this one that has
    // none of them continues no longer phrase.
    std::uint64_t secondWords = 0;
};

// A phrase of several words, the kinds of its terms, and its second word's size and first
// eight bytes, zero-padded, which rule out nearly every phrase at a glance.
struct LongerPhrase {
    const Phrase* phrase;
    std::uint64_t kinds;
    std::uint64_t secondFirst;
    std::size_t secondSize;
};

// What the tables of all languages know about one word.
struct KnownWord {
    std::array<Reading, 4> readings{};  // by Language
    std::array<int, 4> weights{};       // how strongly it marks each language
    std::uint32_t lists = 0;            // listBit of each word list holding it
};

// The bytes of `text` from `at`, eight of them, those past `size` zero. The text lies in a
// Tokens buffer, which may be read Tokens::kPadding bytes past every text.
std::uint64_t chunkAt(const char* text, std::size_t at, std::size_t size)
{
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, text + at, sizeof chunk);
    if constexpr (std::endian::native == std::endian::little) {
        const std::size_t left = size - at;
        return left >= 8 ? chunk : chunk & ((std::uint64_t{1} << (8 * left)) - 1);
    } else {
        std::uint64_t ordered = 0;
        for (std::size_t k = 0; k < 8 && at + k < size; ++k) {
            ordered |= std::uint64_t{static_cast<unsigned char>(text[at + k])} << (8 * k);
        }
        return ordered;
    }
}

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;

// The hash of a word from its first chunk, and the hash so far of the chunks after it.
std::uint64_t hashOf(std::uint64_t first, std::size_t size, std::uint64_t rest)
{
    const std::uint64_t hash = ((size + 1) * kMultiplier ^ first ^ rest) * kMultiplier;
    return hash ^ (hash >> 29);
}

// The chunks after the first, mixed; nearly every word has none.
std::uint64_t restOf(const char* text, std::size_t size)
{
    std::uint64_t rest = 0;
    for (std::size_t at = 8; at < size; at += 8) {
        rest = (rest ^ chunkAt(text, at, size)) * kMultiplier + at;
    }
    return rest;
}

// Every word of every language's tables, looked up for every word of every text. Open
// addressing over a table at most half full; a slot holds its word's size and first eight bytes,
// zero-padded, and a longer word's further chunks lie in one array. So a lookup of a word of
// eight bytes or fewer is one load of its bytes, a hash and a comparison or two, with no call.
class KnownWords {
public:
    // The words, and the phrases of several words their readings point into.
    KnownWords(std::map<std::string, KnownWord> words, std::vector<LongerPhrase> longer) : m_longer(std::move(longer))
    {
        std::size_t slots = 16;
        while (slots < 2 * words.size()) {
            slots *= 2;
        }
        m_slots.assign(slots, Slot{});
        m_mask = slots - 1;
        m_words.reserve(words.size());
        for (auto& [word, known] : words) {
            // Read as a lookup reads a token's text: from padded bytes.
            std::string padded = word;
            padded.resize(word.size() + 8, '\0');
            Slot entry;
            entry.size = static_cast<std::uint32_t>(word.size());
            entry.first = word.empty() ? 0 : chunkAt(padded.data(), 0, word.size());
            entry.rest = static_cast<std::uint32_t>(m_chunks.size());
            entry.word = static_cast<std::uint32_t>(m_words.size() + 1);
            for (std::size_t at = 8; at < word.size(); at += 8) {
                m_chunks.push_back(chunkAt(padded.data(), at, word.size()));
            }
            const std::uint64_t hash = hashOf(entry.first, word.size(), restOf(padded.data(), word.size()));
            std::size_t slot = hash & m_mask;
            while (m_slots[slot].word != 0) {
                slot = (slot + 1) & m_mask;
            }
            m_slots[slot] = entry;
            m_words.push_back(std::move(known));
        }
    }

    // The word of a token's text, or null.
    const KnownWord* find(std::string_view word) const
    {
        const std::size_t size = word.size();
        const std::uint64_t first = size == 0 ? 0 : chunkAt(word.data(), 0, size);
        const std::uint64_t rest = size > 8 ? restOf(word.data(), size) : 0;
        for (std::size_t slot = hashOf(first, size, rest) & m_mask;; slot = (slot + 1) & m_mask) {
            const Slot& entry = m_slots[slot];
            if (entry.word == 0) {
                return nullptr;
            }
            if (entry.first == first && entry.size == size && (size <= 8 || restEquals(entry, word))) {
                return &m_words[entry.word - 1];
            }
        }
    }

    // The phrases of several words of every reading, in one list.
    const std::vector<LongerPhrase>& longer() const { return m_longer; }

private:
    struct Slot {
        std::uint64_t first = 0;  // the first eight bytes, zero-padded
        std::uint32_t size = 0;
        std::uint32_t rest = 0;   // where the further chunks start in m_chunks
        std::uint32_t word = 0;   // index in m_words plus one; 0: empty
    };

    bool restEquals(const Slot& entry, std::string_view word) const
    {
        const std::uint64_t* chunks = m_chunks.data() + entry.rest;
        for (std::size_t at = 8; at < word.size(); at += 8) {
            if (*chunks++ != chunkAt(word.data(), at, word.size())) {
                return false;
            }
        }
        return true;
    }

    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;
    std::vector<std::uint64_t> m_chunks;
    std::vector<KnownWord> m_words;
    std::vector<LongerPhrase> m_longer;
};

// One of 64 bits for a word, from its size and first eight bytes, read as chunkAt reads them.
std::uint64_t wordBit(const char* text, std::size_t size)
{
    const std::uint64_t hash = ((size == 0 ? 0 : chunkAt(text, 0, size)) ^ size) * kMultiplier;
    return std::uint64_t{1} << (hash >> 58);
}

Reading readingOf(const LanguageRules::Phrases* phrases, std::vector<LongerPhrase>& longer)
{
    Reading reading;
    if (phrases == nullptr) {
        return reading;
    }
    reading.firstLonger = static_cast<std::uint32_t>(longer.size());
    for (const Phrase& phrase : *phrases) {
        if (phrase.words.size() == 1) {
            // Phrases of the same words are one entry of the table, so there is one such at most.
            reading.alone = &phrase.terms;
            reading.aloneKinds = kindsOf(phrase.terms);
        } else {
            std::string second = phrase.words[1];
            const std::size_t secondSize = second.size();
            second.resize(secondSize + 8, '\0');
            longer.push_back({&phrase, kindsOf(phrase.terms), secondSize == 0 ? 0 : chunkAt(second.data(), 0, secondSize),
                              secondSize});
            reading.secondWords |= wordBit(second.data(), secondSize);
            ++reading.longerCount;
        }
    }
    return reading;
}

const KnownWords& knownWords()
{
    static const KnownWords table = [] {
        std::unordered_map<std::string, std::array<int, 4>> weights;
        for (std::size_t l = 0; l < kLanguages.size(); ++l) {
            LanguageRules::forLanguage(kLanguages[l]).addDetectionWeights(weights, l);
        }
        std::map<std::string, KnownWord> words;
        std::vector<LongerPhrase> longer;
        for (const auto& [word, wordWeights] : weights) {
            KnownWord& known = words[word];
            known.weights = wordWeights;
            for (Language language : kLanguages) {
                known.readings[static_cast<std::size_t>(language)] =
                    readingOf(LanguageRules::forLanguage(language).phrasesStartingWith(word), longer);
            }
        }
        for (Language language : kLanguages) {
            for (const auto& [word, list] : LanguageRules::forLanguage(language).listedWords()) {
                words[word].lists |= Lexicon::listBit(list);
            }
        }
        for (std::string_view word : zoneNameFirstWords()) {
            words[std::string(word)].lists |= Lexicon::listBit(WordList::zoneNameStart);
        }
        return KnownWords(std::move(words), std::move(longer));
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
// a common first word ("in", "the") nearly all differ at the next word, most of them in size or
// in the first eight bytes. A mark between words ("aujourd'hui") is left to the whole phrase's
// reading.
bool mayContinue(const LongerPhrase& longer, const Tokens& tokens, std::size_t i)
{
    if (i + 1 >= tokens.size()) {
        return false;
    }
    const Token& next = tokens[i + 1];
    if (!next.isWord()) {
        return true;
    }
    if (next.text.size() != longer.secondSize) {
        return false;
    }
    if (longer.secondSize == 0 || chunkAt(next.text.data(), 0, next.text.size()) != longer.secondFirst) {
        return longer.secondSize == 0;
    }
    return longer.secondSize <= 8 || next.text == longer.phrase->words[1];
}

// A known word of the text.
struct FoundWord {
    std::size_t token;
    const KnownWord* word;
};

}  // namespace

// What the first step of the analysis finds for the two after it. Nearly every text has fewer
// known words than the inline size, which spares an allocation.
struct Lexicon::Analysis {
    boost::container::small_vector<FoundWord, 128> found;
    std::array<int, 4> scores{};
};

Lexicon::Lexicon(const Tokens& tokens, std::optional<Language> likely)
    : m_slots(tokens.size() + (tokens.size() + kHintPadding + sizeof(Slot) - 1) / sizeof(Slot)),
      m_hints(reinterpret_cast<std::uint8_t*>(m_slots.data() + tokens.size())), m_size(tokens.size())
{
    Analysis analysis;
    markHints(tokens, analysis);
    m_primary = &LanguageRules::forLanguage(bestLanguage(analysis.scores, likely.value_or(Language::english)));
    findCandidates(tokens, analysis);
}

// Looks each word up once: its word lists, the hints of the scans, and the known words and the
// languages' scores for the two steps after.
void Lexicon::markHints(const Tokens& tokens, Analysis& analysis)
{
    const KnownWords& table = knownWords();
    auto& found = analysis.found;
    std::array<int, 4>& scores = analysis.scores;
    std::size_t words = 0;
    constexpr std::uint32_t zoneLists = listBit(WordList::zoneNameStart) | listBit(WordList::timeBeforePlace);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (!token.isWord()) {
            const bool zoneSymbol = token.kind == Token::Kind::symbol && token.text.size() == 1
                                    && (token.text[0] == '+' || token.text[0] == '-' || token.text[0] == '(');
            m_hints[i] = zoneSymbol ? kNotPlainWord | kMayStartZone : kNotPlainWord;
            continue;
        }
        if (token.capitalized) {
            m_hints[i] = kMayStartZone;
        }
        const KnownWord* known = table.find(token.text);
        const bool counted = words < kDetectionWords;
        words += counted ? 1 : 0;
        if (known == nullptr) {
            continue;
        }
        found.push_back({i, known});
        m_slots[i].lists = known->lists;
        if ((known->lists & zoneLists) != 0) {
            m_hints[i] |= kMayStartZone;
        }
        if ((known->lists & listBit(WordList::timeAfterPlace)) != 0) {
            for (std::size_t before = i > kZoneReach ? i - kZoneReach : 0; before < i; ++before) {
                m_hints[before] |= kBeforePlaceTime;
            }
        }
        // Capitals are acronyms and zones ("CET", "EST"), and letters glued to digits are marks
        // ("10am", "3rd"): no words of a language.
        const bool mark = token.upperCase || (i > 0 && !token.spaceBefore && tokens[i - 1].isNumber());
        if (counted && !mark) {
            for (std::size_t l = 0; l < scores.size(); ++l) {
                scores[l] += known->weights[l];
            }
        }
    }
}

// The phrases matching at each known word, in the text's language, else in English.
void Lexicon::findCandidates(const Tokens& tokens, const Analysis& analysis)
{
    const auto primarySlot = static_cast<std::size_t>(language());
    const auto fallbackSlot = static_cast<std::size_t>(Language::english);

    // A known word nearly always matches one phrase at most, so the list rarely grows past this.
    m_candidates.reserve(analysis.found.size());
    const std::vector<LongerPhrase>& longer = knownWords().longer();
    // Adds the phrases of `reading` that match at token i as its candidates; false when none does.
    // A phrase of several words ends past the word alone, so that one comes last.
    const auto addCandidates = [&](std::size_t i, const Reading& reading) {
        const std::size_t begin = m_candidates.size();
        std::uint64_t kinds = 0;
        for (std::uint32_t p = reading.firstLonger; p < reading.firstLonger + reading.longerCount; ++p) {
            const Phrase& phrase = *longer[p].phrase;
            if (!mayContinue(longer[p], tokens, i)) {
                continue;
            }
            if (const auto end = LanguageRules::phraseEnd(phrase, tokens, i)) {
                m_candidates.push_back({{&phrase.terms, *end}, longer[p].kinds});
                kinds |= longer[p].kinds;
                // Insertion keeps the order stable; the lists are a few entries long.
                for (std::size_t at = m_candidates.size() - 1;
                     at > begin && m_candidates[at - 1].match.next < m_candidates[at].match.next; --at) {
                    std::swap(m_candidates[at - 1], m_candidates[at]);
                }
            }
        }
        if (reading.alone != nullptr) {
            m_candidates.push_back({{reading.alone, i + 1}, reading.aloneKinds});
            kinds |= reading.aloneKinds;
        }
        if (m_candidates.size() == begin) {
            return false;
        }
        m_candidates.back().last = true;
        m_slots[i].kinds = kinds;
        m_slots[i].candidates = static_cast<std::uint32_t>(begin + 1);
        m_hints[i] |= kNotPlainWord;
        return true;
    };
    // Nearly every word: no phrase of the text's language at all (most of the known words only
    // mark a language), or one of the word alone, or longer ones that the next word rules out.
    const auto addReading = [&](std::size_t i, const Reading& reading) {
        if (reading.longerCount != 0 && i + 1 < tokens.size()
            && (!tokens[i + 1].isWord()
                || (reading.secondWords & wordBit(tokens[i + 1].text.data(), tokens[i + 1].text.size())) != 0)) {
            return addCandidates(i, reading);
        }
        if (reading.alone == nullptr) {
            return false;
        }
        m_slots[i].kinds = reading.aloneKinds;
        m_slots[i].candidates = static_cast<std::uint32_t>(m_candidates.size() + 1);
        m_candidates.push_back({{reading.alone, i + 1}, reading.aloneKinds, true});
        m_hints[i] |= kNotPlainWord;
        return true;
    };
    for (const FoundWord& known : analysis.found) {
        // A word the text's language knows keeps that language's meaning ("mar" is Tuesday in
        // French); English speaks where none of its phrases stands here ("week", not "week-end").
        if (!addReading(known.token, known.word->readings[primarySlot]) && primarySlot != fallbackSlot) {
            addReading(known.token, known.word->readings[fallbackSlot]);
        }
    }
}

TermMatch Lexicon::longestOfKind(std::size_t i, Term::Kind kind) const
{
    for (std::size_t c = m_slots[i].candidates - 1;; ++c) {
        if ((m_candidates[c].kinds & kindBit(kind)) != 0) {
            return m_candidates[c].match;
        }
        if (m_candidates[c].last) {
            return {};
        }
    }
}

}  // namespace plumcrest::extraction
