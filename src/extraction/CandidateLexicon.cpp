#include "extraction/CandidateLexicon.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "extraction/RankerData.h"

namespace plumcrest::extraction {

namespace {

std::uint16_t classBit(std::string_view name)
{
    constexpr std::string_view kNames[] = {"venue", "event",     "booking", "reminder", "cta",
                                           "question", "connector", "join",    "verb"};
    for (unsigned i = 0; i < std::size(kNames); ++i) {
        if (kNames[i] == name) {
            return static_cast<std::uint16_t>(1U << i);
        }
    }
    return 0;
}

// The word's first eight bytes and its length, mixed by one multiplication: every word of a text
// is looked up, where a general string hash costs more than the probe it leads to.
std::uint64_t wordHash(std::uint64_t head, std::size_t length)
{
    return ((head ^ (static_cast<std::uint64_t>(length) << 56)) * 0x9E3779B97F4A7C15ULL) >> 32;
}

std::uint64_t headOf(std::string_view word)
{
    std::uint64_t head = 0;
    std::memcpy(&head, word.data(), std::min<std::size_t>(word.size(), sizeof head));
    return head;
}

// An open-addressing table of the words, built once, at most half full.
class WordTable {
public:
    WordTable()
    {
        m_slots.resize(std::bit_ceil(2 * std::size(ranker_data::kRankerWords)));
        for (const auto& entry : ranker_data::kRankerWords) {
            Slot& slot = find(entry.word);
            slot.word = entry.word;
            slot.head = headOf(entry.word);
            slot.classes |= classBit(entry.wordClass);
        }
    }

    std::uint16_t classes(std::string_view word, std::uint64_t head) const
    {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = wordHash(head, word.size()) & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.word.empty()) {
                return 0;
            }
            // The heads tell most words apart, and the whole of the words of eight bytes or fewer.
            if (slot.head == head && slot.word.size() == word.size()
                && (word.size() <= sizeof head || slot.word == word)) {
                return slot.classes;
            }
        }
    }

private:
    struct Slot {
        std::string_view word;
        std::uint64_t head = 0;
        std::uint16_t classes = 0;
    };

    Slot& find(std::string_view word)
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = wordHash(headOf(word), word.size()) & mask;
        while (!m_slots[i].word.empty() && m_slots[i].word != word) {
            i = (i + 1) & mask;
        }
        return m_slots[i];
    }

    std::vector<Slot> m_slots;
};

const WordTable& wordTable()
{
    static const WordTable table;
    return table;
}

}  // namespace

std::uint16_t wordClasses(std::string_view folded)
{
    return folded.empty() ? 0 : wordTable().classes(folded, headOf(folded));
}

std::uint16_t tokenWordClasses(const Token& token)
{
    if (!token.isWord()) {
        return 0;
    }
    // Token texts are padded: eight bytes can be read at once and the bytes past the word masked off.
    std::uint64_t head = 0;
    std::memcpy(&head, token.text.data(), sizeof head);
    if (token.text.size() < sizeof head) {
        head &= (std::uint64_t{1} << (8 * token.text.size())) - 1;
    }
    return wordTable().classes(token.text, head);
}

}  // namespace plumcrest::extraction
