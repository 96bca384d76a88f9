#include "extraction/CandidateFeature.h"

namespace plumcrest::extraction {

namespace {

constexpr std::string_view kNames[] = {
#define PLUMCREST_NAME_ITEM(name) #name,
    PLUMCREST_CANDIDATE_FEATURES(PLUMCREST_NAME_ITEM)
#undef PLUMCREST_NAME_ITEM
};
static_assert(std::size(kNames) == kBaseFeatures);

}  // namespace

std::string featureName(FeatureId id)
{
    if (id < kBaseFeatures) {
        return std::string(kNames[id]);
    }
    if (id >= kRolePairsEnd) {
        const std::size_t pair = id - kRolePairsEnd;
        const std::size_t role = featureId(Feature::roleSubject) + pair / kBaseFeatures;
        return std::string(kNames[pair % kBaseFeatures]) + "@" + std::string(kNames[role]);
    }
    constexpr std::string_view kCoverNames[kCovers] = {"wholeLine", "startsLine", "endsLine", "insideLine"};
    if (id >= kBaseFeatures + kRoles * kGenres) {
        const std::size_t pair = id - kBaseFeatures - kRoles * kGenres;
        const std::size_t role = featureId(Feature::roleSubject) + pair / kCovers;
        return std::string(kNames[role]) + "&" + std::string(kCoverNames[pair % kCovers]);
    }
    const std::size_t pair = id - kBaseFeatures;
    const std::size_t role = featureId(Feature::roleSubject) + pair / kGenres;
    const std::size_t genre = featureId(Feature::genreMail) + pair % kGenres;
    return std::string(kNames[role]) + "&" + std::string(kNames[genre]);
}

}  // namespace plumcrest::extraction
