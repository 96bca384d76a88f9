#pragma once

#include <vector>

#include "extraction/CivilDate.h"
#include "extraction/Mention.h"
#include "extraction/ParseContext.h"
#include "extraction/TextLayout.h"

namespace plumcrest::extraction {

// The event's mention, and the mention whose hour it takes: a later hour the text moves it to
// ("Friday at 10" … "can we push to 10:30?"), or the hour of the day it was moved from ("jeudi
// 14h est décalée à vendredi même heure"); null where there is none.
struct EventReading {
    const Mention* mention = nullptr;
    const Mention* timeFrom = nullptr;
    // Where the event's mention states no day: the best scored reading that does.
    const Mention* dayFrom = nullptr;
};

// Each mention with a date or a time is a reading, scored by the evidence around it (where it
// stands, whether it lies before the reference day, whether the text calls it off or moves the
// event to it); the best scored wins, the first of equal ones. An hour alone that the event is
// moved to keeps the day of the best reading with a day. No mention where none carries a date or
// a time, or each tells only when the text was written.
EventReading primaryMention(const std::vector<Mention>& mentions, const ParseContext& context,
                            const TextLayout& layout, const CivilDate& reference);

// Whether a mention is a reading at all: it carries a date or a time and does not only tell when
// the text was written.
bool isReading(const Mention& mention, const TextLayout& layout);

}  // namespace plumcrest::extraction
