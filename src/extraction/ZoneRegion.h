#pragma once

#include <optional>
#include <string_view>

#include "extraction/LanguageRules.h"

namespace plumcrest::extraction {

// What the user's zone tells of how they write, from the zone's region ("DE", "US").

// The language most people of the zone's region write, where that is one of the engine's
// languages other than English, which needs no help: it wins ties anyway.
std::optional<Language> zoneLanguage(std::string_view zoneId);

// English writes the month first in the United States and its territories, the day first
// elsewhere; the other languages always put the day first. An unknown zone reads as American.
bool readsDayFirst(Language language, std::string_view zoneId);

}  // namespace plumcrest::extraction
