#include "extraction/MentionChoice.h"

#include "extraction/Resolver.h"

namespace plumcrest::extraction {

bool isReading(const Mention& mention, const TextLayout& layout)
{
    return (mention.hasDate() || mention.hasTime()) && !layout.isWritingTime(mention.first);
}

namespace {

using K = Term::Kind;

// How much a mention's place in the text says it is the event's: a "When:" line most, then the
// text's own words, a subject line, a quoted mail. Far apart, so that within one standing the
// other evidence decides.
constexpr int kWhenLine = 30;
constexpr int kBody = 20;
constexpr int kSubject = 10;
constexpr int kQuoted = 0;

// What the words around a reading say of it, each less than a step of standing, together more.
constexpr int kLooksBack = 1;      // "last week's meeting": counted back from the reference day
constexpr int kBeforeToday = 15;   // a stated day before the reference day: a letter's date, a birth
constexpr int kCalledOff = 12;     // "cancelled", "entfällt", "au lieu de", "originally"
constexpr int kMovedTo = 12;       // "moved to", "Ersatztermin", "décalée à", "nueva fecha"
constexpr int kNextTime = 12;      // "next session", "erster Termin", "à partir du": the day of a series
// A day with its hour, or a span of days, is an appointment; a day alone may be a deadline for
// it, and a day something is due by is one.
constexpr int kWholeEvent = 3;
constexpr int kDueBy = 3;
constexpr std::size_t kDueReach = 3;

// How far from a reading its cue words may stand, within its sentence.
constexpr std::size_t kCueBefore = 8;
constexpr std::size_t kCueAfter = 6;

int standingOf(const Mention& mention, const TextLayout& layout)
{
    const TextLine& line = layout.lineOf(mention.first);
    if (line.label == TextLine::Label::when) {
        return kWhenLine;
    }
    if (line.part == TextLine::Part::quoted) {
        return kQuoted;
    }
    return line.label == TextLine::Label::subject ? kSubject : kBody;
}

bool looksBack(const Mention& mention)
{
    const DateParts& date = mention.start.date;
    return date.weekShift < 0 || (date.relative && (date.days < 0 || date.weeks < 0 || date.months < 0 || date.years < 0));
}

// A calendar day with its year that lies before the reference day: weekdays and dates without a
// year resolve forward and never do.
bool beforeReference(const Mention& mention, const CivilDate& reference)
{
    const DateParts& date = mention.start.date;
    if (!(date.day && date.month && date.year)) {
        return false;
    }
    const auto start = CivilDate::parse(resolve(mention, reference).startDate);
    return start && *start < reference;
}

bool endsSentence(const ParseContext& context, std::size_t i)
{
    const Token& token = context.tokens[i];
    return token.lineBreakBefore || token.isSymbol('!') || token.isSymbol('?')
           || (token.isSymbol('.') && i + 1 < context.size() && context.tokens[i + 1].spaceBefore
               && context.tokens[i + 1].capitalized);
}

// Whether a phrase of this kind starts at a token near the mention, in its sentence: up to
// `before` tokens before it, `after` tokens after it. Where the kind's words say where they point,
// only those written before the mention count before it, and those written after it after it:
// "moved to Friday", "Friday instead".
bool cueNear(const ParseContext& context, const Mention& mention, K kind, std::size_t before, std::size_t after,
             bool pointed = false, std::size_t floor = 0)
{
    const auto cueAt = [&](std::size_t i, bool following) {
        const TermMatch match = context.match(i, kind);
        return match.terms != nullptr && (!pointed || match.find(kind)->postposed == following);
    };
    // The words before the mention up to the one before it: "now Mon 10/18 (not Tue 10/19)".
    for (std::size_t back = 0; back < before && back < mention.first && mention.first - 1 - back >= floor; ++back) {
        const std::size_t i = mention.first - 1 - back;
        if (cueAt(i, false)) {
            return true;
        }
        if (endsSentence(context, i + 1) || context.tokens[i + 1].lineBreakBefore) {
            break;
        }
    }
    for (std::size_t i = mention.last; i < mention.last + after && i < context.size(); ++i) {
        if (endsSentence(context, i)) {
            break;
        }
        if (cueAt(i, true)) {
            return true;
        }
    }
    return false;
}

// Whether the mention after a day alone gives its hour in the same sentence: "Am Mittwoch,
// 14.10.2026, wird zwischen 8:00 und 12:00 Uhr das Wasser abgestellt".
bool hourFollows(const Mention& mention, const Mention* next, const ParseContext& context)
{
    if (next == nullptr || next->hasDate() || !next->hasTime()) {
        return false;
    }
    for (std::size_t i = mention.last; i <= next->first && i < context.size(); ++i) {
        if (endsSentence(context, i)) {
            return false;
        }
    }
    return true;
}

int scoreOf(const Mention& mention, const Mention* previous, const Mention* next, const ParseContext& context,
            const TextLayout& layout, const CivilDate& reference)
{
    const std::size_t floor = previous != nullptr ? previous->last : 0;
    int score = standingOf(mention, layout);
    // Days of a calendar, not of a week: "Mo–Do 9–16 Uhr" is opening hours.
    const bool days = mention.end && mention.end->date.day && mention.start.date.hasDate();
    const bool hour = mention.hasTime() || hourFollows(mention, next, context);
    score += mention.hasDate() && (hour || days) ? kWholeEvent : 0;
    score -= cueNear(context, mention, K::deadline, kDueReach, 0) ? kDueBy : 0;
    score -= looksBack(mention) ? kLooksBack : 0;
    score -= beforeReference(mention, reference) ? kBeforeToday : 0;
    const bool moved = cueNear(context, mention, K::rescheduled, kCueBefore, kCueAfter, true, floor);
    score += moved ? kMovedTo : 0;
    score += cueNear(context, mention, K::nextTime, kCueBefore, 0, false, floor) ? kNextTime : 0;
    score -= !moved && cueNear(context, mention, K::cancelled, kCueBefore, kCueAfter, false, floor) ? kCalledOff : 0;
    return score;
}

// The last reading before `event` with an hour that `wanted` accepts.
template <typename Wanted>
const Mention* hourBefore(const std::vector<Mention>& mentions, const TextLayout& layout, const Mention& event,
                          Wanted wanted)
{
    const Mention* from = nullptr;
    for (const Mention& mention : mentions) {
        if (mention.first >= event.first) {
            break;
        }
        if (isReading(mention, layout) && mention.start.time.hasTime() && wanted(mention)) {
            from = &mention;
        }
    }
    return from;
}

}  // namespace

EventReading primaryMention(const std::vector<Mention>& mentions, const ParseContext& context,
                            const TextLayout& layout, const CivilDate& reference)
{
    const Mention* best = nullptr;
    const Mention* bestDated = nullptr;
    int bestScore = 0;
    int bestDatedScore = 0;
    for (std::size_t k = 0; k < mentions.size(); ++k) {
        const Mention& mention = mentions[k];
        if (!isReading(mention, layout)) {
            continue;
        }
        const Mention* previous = k > 0 ? &mentions[k - 1] : nullptr;
        const Mention* next = k + 1 < mentions.size() ? &mentions[k + 1] : nullptr;
        const int score = scoreOf(mention, previous, next, context, layout, reference);
        if (best == nullptr || score > bestScore) {
            best = &mention;
            bestScore = score;
        }
        if (mention.hasDate() && (bestDated == nullptr || score > bestDatedScore)) {
            bestDated = &mention;
            bestDatedScore = score;
        }
    }
    const bool movedHour = best != nullptr && !best->hasDate() && best->start.time.hasTime() && !best->end
                           && cueNear(context, *best, K::rescheduled, kCueBefore, kCueAfter, true);
    if (movedHour && bestDated != nullptr && bestDated->first < best->first) {
        return {bestDated, best, nullptr};
    }
    if (best != nullptr && !best->hasTime() && cueNear(context, *best, K::rescheduled, kCueBefore, kCueAfter, true)) {
        // The hour of the day it was moved from.
        const Mention* from = hourBefore(mentions, layout, *best, [&](const Mention& mention) {
            return !mention.end && cueNear(context, mention, K::cancelled, kCueBefore, kCueAfter);
        });
        return {best, from, nullptr};
    }
    // "jeden zweiten Montag 10–11 Uhr, erster Termin Mo. 12.4.": the series' hours.
    if (best != nullptr && !best->hasTime() && cueNear(context, *best, K::nextTime, kCueBefore, 0)) {
        return {best, hourBefore(mentions, layout, *best, [](const Mention&) { return true; }), nullptr};
    }
    return {best, nullptr, best != nullptr && !best->hasDate() ? bestDated : nullptr};
}

}  // namespace plumcrest::extraction
