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
    // Token range [first, last), the introducing word included, to leave out of the title; empty
    // where the title keeps the words ("Paris Gare de Lyon → Lyon Part-Dieu").
    std::size_t first = 0;
    std::size_t last = 0;
};

// The place a text names, in order of trust: a "Location:" line, an online meeting link, a
// street address with the venue before it, a room, where a journey starts, "at/in/@ Capitalised
// Words", a venue after the time or on a line of its own. `taken` marks tokens that belong to
// dates, times and zones and so cannot be part of a place; a signature's or a header's tokens are
// none either, and a quoted mail's only where the event is quoted (eventQuoted).
std::optional<Place> findPlace(std::string_view text, const Tokens& tokens, const TextLayout& layout,
                               const TokenFlags& taken, const Lexicon& lexicon, bool eventQuoted);

}  // namespace plumcrest::extraction
