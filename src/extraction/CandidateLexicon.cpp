#include "extraction/CandidateLexicon.h"

#include <string>
#include <unordered_map>

#include "extraction/RankerData.h"

namespace plumcrest::extraction {

namespace {

std::uint16_t classBit(std::string_view name)
{
    constexpr std::string_view kNames[] = {"venue", "event", "booking", "reminder", "cta", "question", "connector", "join", "verb"};
    for (unsigned i = 0; i < std::size(kNames); ++i) {
        if (kNames[i] == name) {
            return static_cast<std::uint16_t>(1U << i);
        }
    }
    return 0;
}

const std::unordered_map<std::string_view, std::uint16_t>& wordTable()
{
    static const auto table = [] {
        std::unordered_map<std::string_view, std::uint16_t> words;
        for (const auto& entry : ranker_data::kRankerWords) {
            words[entry.word] |= classBit(entry.wordClass);
        }
        return words;
    }();
    return table;
}

}  // namespace

std::uint16_t wordClasses(std::string_view folded)
{
    const auto& table = wordTable();
    const auto found = table.find(folded);
    return found == table.end() ? 0 : found->second;
}

}  // namespace plumcrest::extraction
