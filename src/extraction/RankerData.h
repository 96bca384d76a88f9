#pragma once

// The shapes of the tables generated from lexicon/*.words and ranker/title-place.weights.
namespace plumcrest::extraction::ranker_data {

struct RankerWord {
    const char* word;
    const char* wordClass;
};

struct RankerWeight {
    const char* field;
    const char* feature;
    double weight;
};

#include "extraction/RankerTables.inc"

}  // namespace plumcrest::extraction::ranker_data
