#include "extraction/EventExtractor.h"

#include "extraction/CivilDate.h"
#include "extraction/Composition.h"
#include "extraction/HalfOfDay.h"
#include "extraction/MentionChoice.h"
#include "extraction/Notices.h"
#include "extraction/PlaceFinder.h"
#include "extraction/Resolver.h"
#include "extraction/TextLayout.h"
#include "extraction/TimeZoneFinder.h"
#include "extraction/TitleFinder.h"
#include "extraction/ZoneRegion.h"
#include "model/UnicodeText.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <utility>

#include <unicode/utf8.h>

namespace plumcrest::extraction {

namespace {

// Later mentions fill the gaps of the event: a time on the next line, a date elsewhere.
Mention completed(const Mention& primary, const std::vector<Mention>& mentions, const TextLayout& layout)
{
    Mention result = primary;
    for (const Mention& other : mentions) {
        if (&other == &primary || other.first < primary.last || !isReading(other, layout)) {
            continue;
        }
        if (!result.hasTime() && other.hasTime() && !other.hasDate() && !result.end) {
            result.start.time = other.start.time;
            if (other.end) {
                result.end = Moment{DateParts{}, other.end->time};
            }
            result.durationMinutes = other.durationMinutes;
            break;
        }
    }
    if (!result.hasDate()) {
        for (const Mention& other : mentions) {
            if (&other != &primary && other.hasDate() && !other.hasTime() && !other.end
                && isReading(other, layout)) {
                result.start.date = other.start.date;
                break;
            }
        }
    }
    return result;
}

// Invalid sequences become U+FFFD, so every field built from the text is valid UTF-8.
std::string withReplacements(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    int32_t position = 0;
    while (position < length) {
        const int32_t start = position;
        UChar32 c = 0;
        U8_NEXT(bytes, position, length, c);
        if (c < 0) {
            out += "\xEF\xBF\xBD";
        } else {
            out.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(position - start)));
        }
    }
    return out;
}

CivilDate referenceDay(std::string_view referenceDate)
{
    if (auto parsed = CivilDate::parse(referenceDate)) {
        return *parsed;
    }
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

// The tokens a title leaves out: those of the dates, times, lengths and the zone. A part of the
// day on its own ("Jazz Night") stays in the title.
TokenFlags takenTokens(std::size_t count, const std::vector<Mention>& mentions, const std::optional<ZoneMention>& zone)
{
    TokenFlags taken(count, 0);
    const auto take = [&taken](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last && i < taken.size(); ++i) {
            taken[i] = 1;
        }
    };
    for (const Mention& mention : mentions) {
        if (mention.hasDate() || mention.hasTime() || mention.durationMinutes) {
            take(mention.first, mention.last);
        }
    }
    if (zone) {
        take(zone->first, zone->last);
    }
    return taken;
}

// The event's dates and times, or the reference day with a notice where the text gives no day.
void fillDates(ExtractionResult& result, const EventReading& reading, const std::vector<Mention>& mentions,
               const ParseContext& context, const TextLayout& layout, const CivilDate& reference)
{
    const Mention* primary = reading.mention;
    CalendarEventDetails& details = result.details;
    if (primary == nullptr) {
        details.startDate = reference.toString();
        result.notice = notices::kNoDate;
        return;
    }
    Mention event = completed(*primary, mentions, layout);
    if (reading.timeFrom != nullptr) {
        event.start.time = reading.timeFrom->start.time;
        if (event.end && !event.end->date.hasDate()) {
            event.end.reset();
        }
    }
    readHalfOfDay(event, context);
    const ResolvedSpan span = resolve(event, reference);
    details.startDate = span.startDate;
    details.startTime = span.startTime;
    details.endDate = span.endDate;
    details.endTime = span.endTime;
    if (event.start.date.ambiguousOrder || (event.end && event.end->date.ambiguousOrder)) {
        result.notice = notices::kAmbiguousOrder;
    } else if (!event.hasDate()) {
        result.notice = notices::kNoDate;
    } else if (CivilDate::parse(span.startDate).value_or(reference) < reference) {
        result.notice = notices::kPastDate;
    }
}

}  // namespace

ExtractionResult extractEvent(std::string_view text, std::string_view referenceDate, std::string_view referenceZone)
{
    ExtractionResult result;
    CalendarEventDetails& details = result.details;
    // Valid text, nearly all of it, is trimmed without a repaired copy first.
    details.description = isValidUtf8(text) ? trimmed(text) : trimmed(withReplacements(text));
    const std::string& source = details.description;

    const Tokens tokens = tokenize(source);
    const Lexicon lexicon(tokens, zoneLanguage(referenceZone));
    const ParseContext context{tokens, lexicon, readsDayFirst(lexicon.language(), referenceZone)};
    const std::vector<Mention> mentions = findMentions(context);
    const auto zone = findTimeZone(source, tokens, lexicon);
    details.timeZone = zone ? zone->zoneId : std::string(referenceZone);
    TokenFlags taken = takenTokens(tokens.size(), mentions, zone);

    const TextLayout layout(tokens, lexicon);
    const CivilDate reference = referenceDay(referenceDate);
    const EventReading reading = primaryMention(mentions, context, layout, reference);
    const Mention* primary = reading.mention;
    fillDates(result, reading, mentions, context, layout, reference);

    const bool eventQuoted = primary != nullptr && layout.lineOf(primary->first).part == TextLine::Part::quoted;
    if (auto place = findPlace(source, tokens, layout, taken, lexicon, eventQuoted)) {
        details.location = std::move(place->text);
        for (std::size_t i = place->first; i < place->last; ++i) {
            taken[i] = 1;
        }
    }
    details.title =
        findTitle(source, tokens, layout, std::move(taken), lexicon, primary != nullptr ? primary->first : tokens.size());
    return result;
}

}  // namespace plumcrest::extraction
