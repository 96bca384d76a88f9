#pragma once

#include "extraction/Mention.h"
#include "extraction/ParseContext.h"

namespace plumcrest::extraction {

// Reads the half of the day of the hour of an event on a named day that states none: an hour
// from one to six is in the afternoon ("Friday at 2", "see you at 4", "um halb 5"), and one from seven to eleven is in
// the evening where the text names an evening's event ("dinner at 7:45", "Kino halb 8", "gegen 8
// nach der Arbeit", "cena a las 9"). A 24-hour clock ("07:45", "7h30", "19 Uhr" outside English)
// and a range, which its other end decides, are left as they are.
void readHalfOfDay(Mention& event, const ParseContext& context);

}  // namespace plumcrest::extraction
