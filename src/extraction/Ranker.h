#pragma once

#include <array>

#include "extraction/CandidateFeature.h"

namespace plumcrest::extraction {

// The trained weights of each field's features (ranker/title-place.weights, compiled in): a
// candidate's score is the sum of its features' weights, the best candidate the one that scores
// most. A feature the file does not name weighs nothing.
class Ranker {
public:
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
    using FieldWeights = std::array<double, kFeatureCount>;
    using Weights = std::array<FieldWeights, 2>;  // title, place
    static const Weights& table();
    static const std::array<RolePairs, kRoles + 1>& rolePairs();
};

}  // namespace plumcrest::extraction
