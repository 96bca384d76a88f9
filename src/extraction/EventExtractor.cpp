#include "extraction/EventExtractor.h"

#include "extraction/CivilDate.h"
#include "extraction/Composition.h"
#include "extraction/Notices.h"
#include "extraction/PlaceFinder.h"
#include "extraction/Resolver.h"
#include "extraction/TextLayout.h"
#include "extraction/TimeZoneFinder.h"
#include "extraction/TitleFinder.h"
#include "extraction/TitlePlaceRanker.h"
#include "extraction/ZoneRegion.h"
#include "model/UnicodeText.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <utility>

#include <unicode/utf8.h>

namespace plumcrest::extraction {

namespace {

// How much a mention's place in the text says it is the event's: a "When:" line most, then the
// text's own words, a subject line, a quoted mail; the time a mail or message was written not at all.
enum class Standing { when, body, subject, quoted, none };

Standing standingOf(const Mention& mention, const TextLayout& layout)
{
    if (!mention.hasDate() && !mention.hasTime()) {
        return Standing::none;
    }
    if (layout.isWritingTime(mention.first)) {
        return Standing::none;
    }
    const TextLine& line = layout.lineOf(mention.first);
    if (line.label == TextLine::Label::when) {
        return Standing::when;
    }
    if (line.part == TextLine::Part::quoted) {
        return Standing::quoted;
    }
    return line.label == TextLine::Label::subject ? Standing::subject : Standing::body;
}

// "last week's meeting", "yesterday": counted back from the reference date, it tells what
// happened before the text was written.
bool looksBack(const Mention& mention)
{
    const DateParts& date = mention.start.date;
    return date.weekShift < 0 || (date.relative && (date.days < 0 || date.weeks < 0 || date.months < 0 || date.years < 0));
}

// The event: the first mention of the best standing that carries a date or a time, and of those,
// the first that does not look back when one does not.
const Mention* primaryMention(const std::vector<Mention>& mentions, const TextLayout& layout)
{
    const Mention* best = nullptr;
    Standing bestStanding = Standing::none;
    bool bestLooksBack = false;
    for (const Mention& mention : mentions) {
        const Standing standing = standingOf(mention, layout);
        if (standing == Standing::none) {
            continue;
        }
        const bool back = looksBack(mention);
        if (standing < bestStanding || (standing == bestStanding && bestLooksBack && !back)) {
            best = &mention;
            bestStanding = standing;
            bestLooksBack = back;
        }
    }
    return best;
}

// Later mentions fill the gaps of the event: a time on the next line, a date elsewhere.
Mention completed(const Mention& primary, const std::vector<Mention>& mentions, const TextLayout& layout)
{
    Mention result = primary;
    for (const Mention& other : mentions) {
        if (&other == &primary || other.first < primary.last || standingOf(other, layout) == Standing::none) {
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
                && standingOf(other, layout) != Standing::none) {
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
void fillDates(ExtractionResult& result, const Mention* primary, const std::vector<Mention>& mentions,
               const TextLayout& layout, const CivilDate& reference)
{
    CalendarEventDetails& details = result.details;
    if (primary == nullptr) {
        details.startDate = reference.toString();
        result.notice = notices::kNoDate;
        return;
    }
    const Mention event = completed(*primary, mentions, layout);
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

// The event a text names; where `candidates` is given, the title and place candidates also go there.
ExtractionResult extract(std::string_view text, std::string_view referenceDate, std::string_view referenceZone,
                         std::vector<RankedCandidate>* candidates)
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
    const TokenFlags dateTokens = takenTokens(tokens.size(), mentions, zone);
    TokenFlags taken = dateTokens;

    const TextLayout layout(tokens, lexicon);
    const Mention* primary = primaryMention(mentions, layout);
    fillDates(result, primary, mentions, layout, referenceDay(referenceDate));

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
