#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "extraction/Lexicon.h"
#include "extraction/TextLayout.h"
#include "extraction/Tokenizer.h"

namespace plumcrest::extraction {

struct Place {
    std::string text;
    std::size_t first = 0;  // token range [first, last), the introducing word included
    std::size_t last = 0;
};

// The place a text names, in order of trust: a "Location:" line, an online meeting link, a
// street address, a room, then "at/in/@ Capitalised Words". `taken` marks tokens that belong to
// dates and times and so cannot be part of a place.
std::optional<Place> findPlace(std::string_view text, const std::vector<Token>& tokens,
                               const TextLayout& layout, const std::vector<bool>& taken,
                               const Lexicon& lexicon);

}  // namespace plumcrest::extraction
