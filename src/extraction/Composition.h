#pragma once

#include <cstddef>
#include <vector>

#include "extraction/Mention.h"
#include "extraction/ParseContext.h"

namespace plumcrest::extraction {

// The one place that owns the order: parsers tried at each token (longest phrase wins, then the
// scan moves past it), then the refiners in sequence. Linear in the number of tokens.
std::vector<Mention> findMentions(const ParseContext& context);

// False where no parser can start a phrase: at a word of no kind a phrase starts with ("the",
// "and") and at a symbol other than "+", "(" and "~". The scan passes such tokens without asking the parsers.
bool canStartMention(const ParseContext& context, std::size_t i);

}  // namespace plumcrest::extraction
