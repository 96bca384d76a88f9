#pragma once

#include <vector>

#include "extraction/Mention.h"
#include "extraction/ParseContext.h"

namespace plumcrest::extraction {

// The one place that owns the order: parsers tried at each token (longest phrase wins, then the
// scan moves past it), then the refiners in sequence. Linear in the number of tokens.
std::vector<Mention> findMentions(const ParseContext& context);

}  // namespace plumcrest::extraction
