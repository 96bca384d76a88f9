#include "extraction/EventExtractor.h"

#include "extraction/CivilDate.h"
#include "extraction/Composition.h"
#include "extraction/Notices.h"
#include "extraction/PlaceFinder.h"
#include "extraction/Resolver.h"
#include "extraction/TextLines.h"
#include "extraction/TimeZoneFinder.h"
#include "extraction/TitleFinder.h"
#include "extraction/ZoneRegion.h"
#include "model/UnicodeText.h"

#include <algorithm>
#include <climits>
#include <ctime>

#include <unicode/utf8.h>

namespace plumcrest::extraction {

namespace {

// Mentions that carry a date or a time; the first is the event, later ones fill its gaps.
const Mention* primaryMention(const std::vector<Mention>& mentions)
{
    for (const Mention& mention : mentions) {
        if (mention.hasDate() || mention.hasTime()) {
            return &mention;
        }
    }
    return nullptr;
}

Mention completed(const Mention& primary, const std::vector<Mention>& mentions)
{
    Mention result = primary;
    for (const Mention& other : mentions) {
        if (&other == &primary || other.first < primary.last) {
            continue;
        }
        if (!result.hasTime() && other.hasTime() && !other.hasDate() && !other.end) {
            result.start.time = other.start.time;
            break;
        }
    }
    if (!result.hasDate()) {
        for (const Mention& other : mentions) {
            if (&other != &primary && other.hasDate() && !other.hasTime() && !other.end) {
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

}  // namespace

ExtractionResult extractEvent(std::string_view text, std::string_view referenceDate, std::string_view referenceZone)
{
    ExtractionResult result;
    CalendarEventDetails& details = result.details;
    // Valid text, nearly all of it, is trimmed without a repaired copy first.
    details.description = isValidUtf8(text) ? trimmed(text) : trimmed(withReplacements(text));
    const std::string& source = details.description;

    const std::vector<Token> tokens = tokenize(source);
    const Lexicon lexicon(tokens, zoneLanguage(referenceZone));
    const ParseContext context{tokens, lexicon, readsDayFirst(lexicon.language(), referenceZone)};
    const std::vector<Mention> mentions = findMentions(context);
    const CivilDate reference = referenceDay(referenceDate);

    std::vector<bool> taken(tokens.size(), false);
    for (const Mention& mention : mentions) {
        // A part of the day on its own ("Jazz Night") stays in the title.
        if (mention.hasDate() || mention.hasTime()) {
            for (std::size_t i = mention.first; i < mention.last && i < tokens.size(); ++i) {
                taken[i] = true;
            }
        }
    }
    const auto zone = findTimeZone(source, tokens);
    if (zone) {
        for (std::size_t i = zone->first; i < zone->last; ++i) {
            taken[i] = true;
        }
    }
    details.timeZone = zone ? zone->zoneId : std::string(referenceZone);

    const Mention* primary = primaryMention(mentions);
    if (primary != nullptr) {
        const Mention event = completed(*primary, mentions);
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
    } else {
        details.startDate = reference.toString();
        result.notice = notices::kNoDate;
    }

    // Both finders read the labelled lines, so they are found once.
    const std::vector<LabelledLine> lines = labelledLines(tokens);
    if (auto place = findPlace(source, tokens, lines, taken, lexicon)) {
        details.location = place->text;
        for (std::size_t i = place->first; i < place->last; ++i) {
            taken[i] = true;
        }
    }
    details.title = findTitle(source, tokens, lines, taken, lexicon, primary != nullptr ? primary->first : tokens.size());
    return result;
}

}  // namespace plumcrest::extraction
