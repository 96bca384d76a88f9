#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "extraction/CandidateFeature.h"
#include "extraction/Lexicon.h"
#include "extraction/PlaceFinder.h"
#include "extraction/TextLayout.h"
#include "extraction/Tokenizer.h"

namespace plumcrest::extraction {

// What the choice of title and place reads: the text, its structure, the tokens of its dates and
// times (`taken`), the first token of the event's date (tokens.size() when there is none), and
// the answers of the rule finders, which stand as candidates of their own.
struct RankerInput {
    std::string_view text;
    const Tokens& tokens;
    const TextLayout& layout;
    const Lexicon& lexicon;
    const TokenFlags& taken;
    std::size_t eventToken;
    const std::string& ruleTitle;
    const std::optional<Place>& rulePlace;
};

// A candidate and its evidence, as the extraction tool writes it for training. field: "title" or
// "place" for the rule finders' answers and for no place, "phrase" for a phrase of the text that
// may be either, "title-phrase" for one that shows nothing of a place.
struct RankedCandidate {
    std::string field;
    std::string text;
    std::vector<FeatureId> features;
};

struct TitleAndPlace {
    std::string title;
    std::string place;
};

// The best title and place by the trained weights, among the text's phrases and the rule
// finders' answers (for the place, no place at all is a candidate too). Where `candidates` is
// given, every candidate is also written there, the rule answers first.
TitleAndPlace chooseTitleAndPlace(const RankerInput& input, std::vector<RankedCandidate>* candidates = nullptr);

// Every title and place candidate of a text with its evidence, read exactly as extractEvent reads
// the text: what the ranker is trained on.
std::vector<RankedCandidate> titlePlaceCandidates(std::string_view text, std::string_view referenceDate,
                                                  std::string_view referenceZone);

}  // namespace plumcrest::extraction
