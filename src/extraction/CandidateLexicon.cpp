#include "extraction/CandidateLexicon.h"

#include <bit>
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

// FNV-1a: every word of a text is looked up, and the words are short, where a general string hash
// costs more than the probe it leads to.
std::uint64_t wordHash(std::string_view word)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : word) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash;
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
            slot.classes |= classBit(entry.wordClass);
        }
    }

    std::uint16_t classes(std::string_view word) const
    {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = wordHash(word) & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.word.empty() || slot.word == word) {
                return slot.classes;
            }
        }
    }

private:
    struct Slot {
        std::string_view word;
        std::uint16_t classes = 0;
    };

    Slot& find(std::string_view word)
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = wordHash(word) & mask;
        while (!m_slots[i].word.empty() && m_slots[i].word != word) {
            i = (i + 1) & mask;
        }
        return m_slots[i];
    }

    std::vector<Slot> m_slots;
};

}  // namespace

std::uint16_t wordClasses(std::string_view folded)
{
    static const WordTable table;
    return folded.empty() ? 0 : table.classes(folded);
}

}  // namespace plumcrest::extraction
