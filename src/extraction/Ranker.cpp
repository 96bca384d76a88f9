#include "extraction/Ranker.h"

#include <string>
#include <unordered_map>

#include "extraction/RankerData.h"

namespace plumcrest::extraction {

const Ranker::Weights& Ranker::table()
{
    static const Weights table = [] {
        std::unordered_map<std::string, FeatureId> ids;
        for (std::size_t id = 0; id < kFeatureCount; ++id) {
            ids.emplace(featureName(static_cast<FeatureId>(id)), static_cast<FeatureId>(id));
        }
        Weights result{};
        for (const auto& entry : ranker_data::kRankerWeights) {
            const std::string_view field = entry.field;
            const auto found = ids.find(entry.feature);
            if (found == ids.end() || (field != "title" && field != "place")) {
                continue;
            }
            result[field == "title" ? 0 : 1][found->second] = entry.weight;
        }
        return result;
    }();
    return table;
}

}  // namespace plumcrest::extraction
