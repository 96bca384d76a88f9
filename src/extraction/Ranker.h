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
    static double weight(RankedField field, FeatureId feature) { return weights()[index(field)][feature]; }

private:
    using Weights = std::array<std::array<double, kFeatureCount>, 2>;
    static const Weights& weights();
    static std::size_t index(RankedField field) { return field == RankedField::title ? 0 : 1; }
};

}  // namespace plumcrest::extraction
