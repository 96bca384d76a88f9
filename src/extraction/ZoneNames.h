#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumcrest::extraction {

// The names people write a zone with. Each lookup takes the words case-folded and without accents
// as the tokenizer yields them, joined by single spaces.

// A city or country whose time is meant: "san francisco", "londres", "munchen", "uk", "deutscher",
// "espanola". Cities are those of the zone database in English, German, French and Spanish,
// with the large cities that have no zone of their own.
std::optional<std::string> zoneOfPlace(std::string_view words);

// A zone called by its name: "eastern time", "central european summer time", "heure de l est",
// "hora del pacifico".
std::optional<std::string> zoneOfName(std::string_view words);
// The first word of each zone name, repeated where names share it: the lexicon marks these words,
// which spares the lookups of longer names at every other word.
std::vector<std::string_view> zoneNameFirstWords();

// The zone an invitation's label means by the first city of its list: "Amsterdam, Berlin, Bern,
// Rome, Stockholm, Vienna" is Europe/Berlin, "Brussels, Copenhagen, Madrid, Paris" Europe/Paris.
std::optional<std::string> zoneOfLabelCity(std::string_view word);

}  // namespace plumcrest::extraction
