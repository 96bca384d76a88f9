#pragma once

#include <array>

#include "extraction/CandidateFeature.h"

namespace plumcrest::extraction {

enum class RankedField { title, place };

// The trained weights of each field's features (ranker/title-place.weights, compiled in): a
// candidate's score is the sum of its features' weights, the best candidate the one that scores
// most. A feature the file does not name weighs nothing.
class Ranker {
public:
    using FieldWeights = std::array<double, kFeatureCount>;
    static const FieldWeights& weights(RankedField field) { return table()[field == RankedField::title ? 0 : 1]; }

    // What one feature adds to both fields' scores.
    struct Pair {
        double title = 0;
        double place = 0;
    };
    // A base feature of a phrase counts once for itself and once for its line's role: both weights
    // summed once, per role (kRoles: no role), for the sums of the many phrases of a text.
    using RolePairs = std::array<Pair, kBaseFeatures>;
    static const RolePairs& withRole(std::size_t role) { return rolePairs()[role]; }
    // Any feature's weights, paired.
    static const std::array<Pair, kFeatureCount>& pairs();

private:
    using Weights = std::array<FieldWeights, 2>;
    static const Weights& table();
    static const std::array<RolePairs, kRoles + 1>& rolePairs();
};

}  // namespace plumcrest::extraction
