#include "extraction/EventExtractor.h"

#include "extraction/CivilDate.h"
#include "extraction/Composition.h"
#include "extraction/HalfOfDay.h"
#include "extraction/MentionChoice.h"
#include "extraction/Notices.h"
#include "extraction/PlaceFinder.h"
#include "extraction/Refiners.h"
#include "extraction/Resolver.h"
#include "extraction/TextLayout.h"
#include "extraction/TimeZoneFinder.h"
#include "extraction/TitleFinder.h"
#include "extraction/TitlePlaceRanker.h"
#include "extraction/ZoneRegion.h"
#include "extraction/ZoneShift.h"
#include "model/UnicodeText.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <utility>

#include <unicode/utf8.h>

namespace plumcrest::extraction {

namespace {

// How far below the event's own hour its start or its end may stand: "Doors 7pm" and "Show 8pm"
// on one line or two.
constexpr std::size_t kHourLines = 2;

// The first hour alone after token `after`, within `reach` lines of it, that `wanted` accepts.
template <typename Wanted>
const Mention* laterHour(const std::vector<Mention>& mentions, const ParseContext& context, const TextLayout& layout,
                         std::size_t after, std::size_t reach, Wanted wanted)
{
    std::size_t lines = 0;
    std::size_t counted = after;
    for (const Mention& other : mentions) {
        if (other.first < after || !isReading(other, layout) || other.hasDate() || !other.hasTime()) {
            continue;
        }
        for (; counted <= other.first && counted < context.size(); ++counted) {
            lines += context.tokens[counted].lineBreakBefore ? 1 : 0;
        }
        if (lines > reach) {
            return nullptr;
        }
        if (wanted(other)) {
            return &other;
        }
    }
    return nullptr;
}

const Mention* statedEnd(const std::vector<Mention>& mentions, const ParseContext& context, const TextLayout& layout,
                         std::size_t after)
{
    return laterHour(mentions, context, layout, after, kHourLines,
                     [&](const Mention& other) {
                         return introducedBy(context, other, Term::Kind::endsAt)
                                || introducedBy(context, other, Term::Kind::arrival);
                     });
}

// The hour a venue opens is no start where the start follows it: "Einlass 19:00 / Beginn 20:00".
// With a closing hour, the evening runs from the doors: "Doors 19:00 / Curfew 23:00".
const Mention* pastDoors(const Mention* hour, const std::vector<Mention>& mentions, const ParseContext& context,
                         const TextLayout& layout)
{
    if (hour == nullptr || !introducedBy(context, *hour, Term::Kind::doors)
        || statedEnd(mentions, context, layout, hour->last) != nullptr) {
        return hour;
    }
    const Mention* start = laterHour(mentions, context, layout, hour->last, kHourLines, [&](const Mention& other) {
        return !introducedBy(context, other, Term::Kind::doors);
    });
    return start != nullptr ? start : hour;
}

bool isWeekdayAlone(const DateParts& date)
{
    return date.weekday && !date.day && !date.relative && date.weekShift == 0;
}

bool sameDay(const DateParts& a, const DateParts& b)
{
    return a.relative == b.relative && a.days == b.days && a.weeks == b.weeks && a.months == b.months
           && a.years == b.years && a.weekday == b.weekday && a.weekShift == b.weekShift && a.day == b.day
           && a.month == b.month && a.year == b.year && a.nextWorkday == b.nextWorkday;
}

// A later mention of the same day with its hour: "move the crit to tmrw?" … "sure, 2pm tmrw".
const Mention* sameDayLater(const Mention& primary, const std::vector<Mention>& mentions, const TextLayout& layout)
{
    for (const Mention& other : mentions) {
        if (other.first >= primary.last && isReading(other, layout) && !other.end && other.start.time.hasTime()
            && sameDay(other.start.date, primary.start.date)) {
            return &other;
        }
    }
    return nullptr;
}

// Later mentions fill the gaps of the event: a time on the next line, past a venue's doors; an
// end the text states below ("Curfew 11pm", "Schluss ist gegen 16 Uhr"); a date elsewhere.
Mention completed(const Mention& primary, const Mention* dayFrom, const std::vector<Mention>& mentions,
                  const ParseContext& context, const TextLayout& layout)
{
    Mention result = primary;
    const Mention* hour = nullptr;
    if (!result.end) {
        hour = result.hasTime() ? &primary
                                : laterHour(mentions, context, layout, primary.last, context.size(),
                                            [](const Mention&) { return true; });
    }
    if (hour == nullptr && !result.end) {
        hour = sameDayLater(primary, mentions, layout);
    }
    if (const Mention* start = pastDoors(hour, mentions, context, layout); start != nullptr && start != &primary) {
        result.start.time = start->start.time;
        if (start->end) {
            result.end = Moment{DateParts{}, start->end->time};
            result.endLast = start->endLast;
        }
        result.durationMinutes = start->durationMinutes;
        hour = start;
    }
    if (result.start.time.hasTime() && !result.end && !result.durationMinutes) {
        const std::size_t after = hour != nullptr ? hour->last : primary.last;
        if (const Mention* end = statedEnd(mentions, context, layout, after)) {
            result.end = Moment{DateParts{}, end->start.time.hasTime() ? end->start.time : end->end->time};
            result.endLast = end->last;
        }
    }
    // "Thursday works better for us too" after a quoted "Tuesday 4/22 or Thursday 4/24": the
    // weekday names one of the dates written elsewhere.
    if (isWeekdayAlone(result.start.date) && !result.end) {
        for (const Mention& other : mentions) {
            const DateParts& date = other.start.date;
            if (&other != &primary && !other.end && date.weekday == result.start.date.weekday && date.day && date.month) {
                result.start.date = date;
                break;
            }
        }
    }
    if (!result.hasDate() && dayFrom != nullptr && !dayFrom->hasTime() && !dayFrom->end) {
        result.start.date = dayFrom->start.date;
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

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A text laid out in columns breaks words at its lines' ends: "Join us Friday, Oc-\ntober 24",
// "jeudi 20 novem-\nbre", "Unter-\nsuchung". The copy that is read joins them again; none where
// the text breaks no word (nearly every text).
std::optional<std::string> withWordsRejoined(const std::string& text)
{
    std::optional<std::string> joined;
    std::size_t copied = 0;
    for (std::size_t dash = text.find("-\n"); dash != std::string::npos; dash = text.find("-\n", dash + 1)) {
        std::size_t next = dash + 2;
        while (next < text.size() && (text[next] == ' ' || text[next] == '\t')) {
            ++next;
        }
        if (dash == 0 || !isAsciiLetter(text[dash - 1]) || next >= text.size() || text[next] < 'a' || text[next] > 'z') {
            continue;
        }
        if (!joined) {
            joined.emplace();
            joined->reserve(text.size());
        }
        joined->append(text, copied, dash - copied);
        copied = next;
    }
    if (joined) {
        joined->append(text, copied, std::string::npos);
    }
    return joined;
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

// How far after an end's own words its zone may start: "12:35 (heure de Montréal)", "7:38PM CST".
constexpr std::size_t kEndZoneReach = 3;

// The event's dates and times, or the reference day with a notice where the text gives no day.
void fillDates(ExtractionResult& result, const EventReading& reading, const std::vector<Mention>& mentions,
               const ParseContext& context, const TextLayout& layout, const CivilDate& reference,
               std::string_view source, const std::optional<ZoneMention>& eventZone)
{
    const Mention* primary = reading.mention;
    CalendarEventDetails& details = result.details;
    if (primary == nullptr) {
        details.startDate = reference.toString();
        result.notice = notices::kNoDate;
        return;
    }
    Mention event = completed(*primary, reading.dayFrom, mentions, context, layout);
    if (const Mention* hours = reading.timeFrom; hours != nullptr) {
        event.start.time = hours->start.time;
        if (event.end && !event.end->date.hasDate()) {
            event.end.reset();
        }
        // The hours' end, unless it names a day of its own: "lunes y miércoles de 18:00 a 19:30".
        if (!event.end && hours->end && !hours->end->date.day) {
            event.end = Moment{DateParts{}, hours->end->time};
        }
        if (!event.durationMinutes) {
            event.durationMinutes = hours->durationMinutes;
        }
    }
    readHalfOfDay(event, context);
    ResolvedSpan span = resolve(event, reference);
    if (eventZone && event.endLast != 0) {
        // An end on another zone's clock: an arrival in local time.
        if (const auto endZone = findTimeZoneIn(source, context.tokens, context.lexicon, event.endLast,
                                                event.endLast + kEndZoneReach)) {
            shiftEndToZone(span, endZone->zoneId, eventZone->zoneId);
        }
    }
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

// The event a text names; where `candidates` is given, the title and place candidates also go there.
ExtractionResult extract(std::string_view text, std::string_view referenceDate, std::string_view referenceZone,
                         std::vector<RankedCandidate>* candidates)
{
    ExtractionResult result;
    CalendarEventDetails& details = result.details;
    // Valid text, nearly all of it, is trimmed without a repaired copy first.
    details.description = isValidUtf8(text) ? trimmed(text) : trimmed(withReplacements(text));
    const std::optional<std::string> rejoined = withWordsRejoined(details.description);
    const std::string& source = rejoined ? *rejoined : details.description;

    const Tokens tokens = tokenize(source);
    const Lexicon lexicon(tokens, zoneLanguage(referenceZone));
    const ParseContext context{tokens, lexicon, readsDayFirst(lexicon.language(), referenceZone)};
    const std::vector<Mention> mentions = findMentions(context);
    const auto zone = findTimeZone(source, tokens, lexicon);
    details.timeZone = zone ? zone->zoneId : std::string(referenceZone);
    const TokenFlags dateTokens = takenTokens(tokens.size(), mentions, zone);
    TokenFlags taken = dateTokens;

    const TextLayout layout(tokens, lexicon);
    const CivilDate reference = referenceDay(referenceDate);
    const EventReading reading = primaryMention(mentions, context, layout, reference);
    const Mention* primary = reading.mention;
    fillDates(result, reading, mentions, context, layout, reference, source, zone);

    const bool eventQuoted = primary != nullptr && layout.lineOf(primary->first).part == TextLine::Part::quoted;
    const std::optional<Place> place = findPlace(source, tokens, layout, taken, lexicon, eventQuoted);
    if (place) {
        for (std::size_t i = place->first; i < place->last; ++i) {
            taken[i] = 1;
        }
    }
    const std::size_t eventToken = primary != nullptr ? primary->first : tokens.size();
    const std::string title = findTitle(source, tokens, layout, std::move(taken), lexicon, eventToken);
    const RankerInput input{source, tokens, layout, lexicon, dateTokens, eventToken, title, place};
    TitleAndPlace chosen = chooseTitleAndPlace(input, candidates);
    details.title = std::move(chosen.title);
    details.location = std::move(chosen.place);
    return result;
}

}  // namespace

ExtractionResult extractEvent(std::string_view text, std::string_view referenceDate, std::string_view referenceZone)
{
    return extract(text, referenceDate, referenceZone, nullptr);
}

std::vector<RankedCandidate> titlePlaceCandidates(std::string_view text, std::string_view referenceDate,
                                                  std::string_view referenceZone)
{
    std::vector<RankedCandidate> candidates;
    extract(text, referenceDate, referenceZone, &candidates);
    return candidates;
}

}  // namespace plumcrest::extraction
