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

private:
    using Weights = std::array<FieldWeights, 2>;
    static const Weights& table();
};

}  // namespace plumcrest::extraction
