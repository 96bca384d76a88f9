#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "extraction/LanguageRules.h"

namespace plumcrest::extraction {

// What the user's zone tells of how they write: the zone's region ("DE", "US"), empty for a zone
// of no region ("UTC") or an unknown id.
std::string zoneRegion(std::string_view zoneId);

// The language most people of the zone's region write, where that is one of the engine's
// languages other than English, which needs no help: it wins ties anyway.
std::optional<Language> zoneLanguage(std::string_view zoneId);

// English writes the month first in the United States and its territories, the day first
// elsewhere; the other languages always put the day first. An unknown zone reads as American.
bool readsDayFirst(Language language, std::string_view zoneId);

}  // namespace plumcrest::extraction
