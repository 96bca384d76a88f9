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

const std::array<Ranker::Pair, kFeatureCount>& Ranker::pairs()
{
    static const auto all = [] {
        std::array<Pair, kFeatureCount> result{};
        for (std::size_t id = 0; id < kFeatureCount; ++id) {
            result[id] = {table()[0][id], table()[1][id]};
        }
        return result;
    }();
    return all;
}

const std::array<Ranker::RolePairs, kRoles + 1>& Ranker::rolePairs()
{
    static const auto rows = [] {
        std::array<RolePairs, kRoles + 1> result{};
        for (std::size_t role = 0; role <= kRoles; ++role) {
            for (std::size_t id = 0; id < kBaseFeatures; ++id) {
                Pair pair = pairs()[id];
                if (role < kRoles) {
                    const FeatureId paired = inRoleFeature(role, static_cast<FeatureId>(id));
                    pair.title += pairs()[paired].title;
                    pair.place += pairs()[paired].place;
                }
                result[role][id] = pair;
            }
        }
        return result;
    }();
    return rows;
}

}  // namespace plumcrest::extraction
