#include "extraction/Refiners.h"

namespace plumcrest::extraction {

namespace {

using K = Term::Kind;

// Tokens that may stand between two parts of one moment: "Friday, 3pm", "2014-04-18 à 3h00",
// "Thursday, March 12 · 17:00".
std::optional<std::size_t> glueEnd(const ParseContext& context, std::size_t from, std::size_t to)
{
    std::size_t i = from;
    int words = 0;
    while (i < to) {
        const Token& token = context.tokens[i];
        if (token.isSymbol(',') || token.isSymbol('.') || token.isSymbol(':') || token.isSymbol('@')
            || token.isSymbol('(') || token.isSymbol(')') || token.isSymbol('\'') || token.isSymbol('"')
            || token.isSymbol('|') || token.is("\xC2\xB7") || token.is("\xE2\x80\xA2")
            || (token.isSymbol('-') && context.isGlued(i)) || (token.isSymbol('/') && context.isGlued(i))) {
            ++i;
            continue;
        }
        if (token.isWord() && token.is("t") && !token.spaceBefore) {
            ++i;
            continue;
        }
        TermMatch glue = context.match(i, K::at);
        if (glue.terms == nullptr) {
            glue = context.match(i, K::filler);
        }
        if (glue.terms == nullptr || glue.next > to || ++words > 2) {
            return std::nullopt;
        }
        i = glue.next;
    }
    return i;
}

void mergeTime(TimeParts& into, const TimeParts& from)
{
    if (!into.hour && from.hour) {
        const DayPart part = into.dayPart;
        into = from;
        if (into.dayPart == noDayPart) {
            into.dayPart = part;
        }
    } else if (into.dayPart == noDayPart) {
        into.dayPart = from.dayPart;
    }
}

void mergeDate(DateParts& into, const DateParts& from)
{
    if ((from.month && from.day) || !into.hasDate()) {
        if (from.hasDate() || !into.hasAnything()) {
            const std::optional<int> weekday = into.weekday;
            into = from;
            if (!into.weekday && into.month && into.day) {
                into.weekday = weekday;
            }
            return;
        }
    }
    if (!into.year && from.year) {
        into.year = from.year;
    }
}

bool isPlusOffset(const ParseContext& context, const Mention& mention)
{
    return context.isSymbol(mention.first, '+') && mention.start.date.relative && !mention.end;
}

// "in two weeks", "next week": a count of weeks from today and nothing else.
bool isWeeksAhead(const DateParts& date)
{
    return date.relative && date.weeks > 0 && date.days == 0 && date.months == 0 && date.years == 0 && !date.weekday
           && !date.day && !date.nextWorkday;
}

bool isWeekdayOnly(const DateParts& date)
{
    return date.weekday && !(date.month && date.day) && !date.relative && date.weekShift == 0;
}

// "nächste Woche Mittwoch", "lundi de la semaine prochaine", "dans deux semaines, jeudi": the
// weekday of a week ahead.
bool isWeekdayOfAWeek(const Mention& a, const Mention& b)
{
    return !a.end && !b.end && !(a.hasTime() && b.hasTime())
           && ((isWeeksAhead(a.start.date) && isWeekdayOnly(b.start.date))
               || (isWeekdayOnly(a.start.date) && isWeeksAhead(b.start.date)));
}

bool isRangeWord(const ParseContext& context, std::size_t i, std::size_t& next);

// "Sat 20 – Sun 21 September, 10am–5pm": days, then the hours they run from and to.
bool daysThenHours(const Mention& a, const Mention& b)
{
    return a.end && b.end && a.hasDate() && !a.hasTime() && b.hasTime() && !b.hasDate();
}

// The first hour of such a range, before its range is built: it waits for its end.
bool hoursToCome(const ParseContext& context, const Mention& a, const Mention& b)
{
    std::size_t next = 0;
    return a.end && !b.end && a.hasDate() && !a.hasTime() && b.hasTime() && !b.hasDate()
           && isRangeWord(context, b.last, next);
}

bool canMerge(const ParseContext& context, const Mention& a, const Mention& b)
{
    if (a.durationMinutes || b.durationMinutes) {
        return false;
    }
    if (isWeekdayOfAWeek(a, b)) {
        return true;
    }
    if (b.yearOnly) {
        return !a.yearOnly && a.start.date.month && !a.start.date.year && (!a.end || !a.end->date.year);
    }
    if (isPlusOffset(context, b)) {
        return a.hasDate() && !a.end;
    }
    if (a.end && b.end) {
        return daysThenHours(a, b);
    }
    if (hoursToCome(context, a, b)) {
        return false;
    }
    const bool aTime = a.hasTime();
    const bool bTime = b.hasTime();
    if (aTime && bTime) {
        return false;
    }
    const DateParts& da = a.start.date;
    const DateParts& db = b.start.date;
    const bool aCalendar = da.month && da.day;
    const bool bCalendar = db.month && db.day;
    if (a.hasDate() && b.hasDate()) {
        // A weekday beside its date: "Tuesday, 20 May 2013".
        const bool aWeekdayOnly = da.weekday && !aCalendar && !da.relative;
        const bool bWeekdayOnly = db.weekday && !bCalendar && !db.relative;
        // A relative day restated by its date: "Today, 12 March · 19:30", "morgen, 13.03.".
        const bool aRelativeDay = da.relative && !da.weekday && !da.day && !a.hasTime();
        return (aWeekdayOnly && bCalendar && !a.end) || (bWeekdayOnly && aCalendar && !b.end)
               || (aRelativeDay && bCalendar && !a.end);
    }
    if (a.yearOnly) {
        return bTime && !b.hasDate();
    }
    // A part of the day leads into an hour ("abends um 8") or follows a day ("Tuesday morning").
    if (a.dayPartOnly()) {
        return bTime && !b.hasDate();
    }
    if (b.dayPartOnly()) {
        return aTime || a.hasDate();
    }
    return (a.hasDate() && !aTime && bTime && !b.hasDate()) || (aTime && !a.hasDate() && b.hasDate() && !bTime)
           || (a.hasDate() && !aTime && b.dayPartOnly());
}

void applyTo(Moment& target, const Moment& source)
{
    mergeDate(target.date, source.date);
    mergeTime(target.time, source.time);
}

Mention merged(const ParseContext& context, Mention a, const Mention& b)
{
    if (isWeekdayOfAWeek(a, b)) {
        const bool weeksFirst = isWeeksAhead(a.start.date);
        const int weeks = (weeksFirst ? a : b).start.date.weeks;
        a.start.date = (weeksFirst ? b : a).start.date;
        a.start.date.weekShift = weeks;
        mergeTime(a.start.time, b.start.time);
        a.last = b.last;
        return a;
    }
    if (b.yearOnly) {
        a.start.date.year = b.start.date.year;
        if (a.end && !a.end->date.year) {
            a.end->date.year = b.start.date.year;
        }
        a.last = b.last;
        return a;
    }
    if (daysThenHours(a, b)) {
        a.start.time = b.start.time;
        a.end->time = b.end->time;
        a.last = b.last;
        return a;
    }
    if (isPlusOffset(context, b)) {
        DateParts& date = a.start.date;
        date.days += b.start.date.days;
        date.weeks += b.start.date.weeks;
        date.months += b.start.date.months;
        date.years += b.start.date.years;
        a.last = b.last;
        return a;
    }
    Mention result = a.end ? a : b;
    const Mention& single = a.end ? b : a;
    if (!a.end && !b.end) {
        result = a;
        applyTo(result.start, b.start);
    } else {
        // What the single moment adds holds for both ends: "Thu Oct 26 - 28, 11:00".
        applyTo(result.start, single.start);
        if (!result.end->time.hasTime() && single.start.time.hasTime()) {
            result.end->time = single.start.time;
        }
        if (result.end->time.dayPart == noDayPart) {
            result.end->time.dayPart = single.start.time.dayPart;
        }
    }
    result.first = a.first;
    result.last = b.last;
    return result;
}

bool isArrow(const ParseContext& context, std::size_t i)
{
    return i < context.size() && context.tokens[i].is("\xE2\x86\x92");
}

bool isRangeWord(const ParseContext& context, std::size_t i, std::size_t& next)
{
    if (context.isDash(i) || isArrow(context, i)) {
        next = i + 1;
        return true;
    }
    const TermMatch connector = context.match(i, K::connector);
    if (connector.terms == nullptr) {
        return false;
    }
    next = connector.next;
    // "bis einschließlich 2. Januar", "jusqu'au 3 inclus" before the end.
    if (const TermMatch inclusive = context.match(next, K::inclusive); inclusive.terms != nullptr) {
        next = inclusive.next;
    }
    return true;
}

// "Montag bis Freitag von 8 bis 18 Uhr": a day, then a day that already carries its hours.
bool dayBeforeTimedRange(const Mention& a, const Mention& b)
{
    return !a.end && a.hasDate() && !a.hasTime() && b.end && b.start.date.hasDate() && b.start.time.hasTime();
}

// "Mon–Wed 16–18 March": a weekday before a range of dates that starts with the other weekday.
bool weekdayBeforeDatedRange(const Mention& a, const Mention& b)
{
    return !a.end && !a.hasTime() && isWeekdayOnly(a.start.date) && b.end && b.start.date.month && b.start.date.day;
}

bool compatibleEnds(const Mention& a, const Mention& b)
{
    if (dayBeforeTimedRange(a, b) || weekdayBeforeDatedRange(a, b)) {
        return true;
    }
    if (a.end || b.end || a.yearOnly || b.yearOnly || a.dayPartOnly() || b.dayPartOnly()) {
        return false;
    }
    return (a.hasTime() && b.hasTime()) || (a.hasDate() && b.hasDate() && !a.hasTime() && !b.hasTime())
           || (a.hasDate() && b.hasDate());
}

bool isUntilWord(const Token& token)
{
    return token.is("until") || token.is("till") || token.is("til") || token.is("bis")
           || token.is("jusqu") || token.is("hasta");
}

Mention makeRange(Mention a, const Mention& b)
{
    if (weekdayBeforeDatedRange(a, b)) {
        Mention range = b;
        range.first = a.first;
        return range;
    }
    if (dayBeforeTimedRange(a, b)) {
        a.start.time = b.start.time;
        a.end = *b.end;
        if (!a.end->date.hasDate()) {
            a.end->date = b.start.date;
        }
    } else {
        a.end = b.start;
    }
    a.last = b.last;
    a.endLast = b.last;
    return a;
}

// What a range form may reach from the mention it grows: the next mention, the token that
// starts it (or the text's end), and the end of the last range built before.
struct RangeScope {
    const Mention* next;
    std::size_t limit;
    std::size_t floor;
};

// A leg of a journey on one line: "Sydney (SYD) T2 07:00 → Melbourne (MEL) T3 08:35",
// "Düsseldorf (DUS) 07:15 – Palma de Mallorca (PMI) 09:35": the place reached stands between the
// two hours.
bool endAfterPlace(const ParseContext& context, const Mention& current, const Mention& next, std::size_t from)
{
    constexpr std::size_t kPlaceTokens = 10;
    if (!current.hasTime() || next.hasDate() || !next.start.time.hasTime() || next.end || next.first <= from
        || next.first - from > kPlaceTokens || !context.tokens[from].capitalized) {
        return false;
    }
    if (!isArrow(context, from - 1) && !(context.tokens[from - 1].spaceBefore && context.tokens[from].spaceBefore)) {
        return false;
    }
    // A comma or a full stop ends the place: "food at 7:30 – The Wren, Bishopsgate. Carriages at midnight".
    for (std::size_t i = from; i <= next.first; ++i) {
        if (context.tokens[i].lineBreakBefore || context.isSymbol(i, ',') || context.isSymbol(i, '.')) {
            return false;
        }
    }
    return true;
}

// "A - B", "from A to B": the next mention as the end, or a bare hour after a time ("3pm - 5").
// True when the next mention became the end.
bool joinWithNext(const ParseContext& context, Mention& current, const RangeScope& scope)
{
    std::size_t afterJoin = 0;
    if (current.end || !isRangeWord(context, current.last, afterJoin)) {
        return false;
    }
    // The end may have taken the range word as its "at": "de 7:00 à 20:00".
    if (scope.next != nullptr && scope.next->first == current.last) {
        afterJoin = current.last;
    }
    if (scope.next != nullptr && scope.next->first == afterJoin && compatibleEnds(current, *scope.next)) {
        current = makeRange(current, *scope.next);
        return true;
    }
    if (scope.next != nullptr && endAfterPlace(context, current, *scope.next, afterJoin)) {
        current = makeRange(current, *scope.next);
        return true;
    }
    if (current.hasTime() && afterJoin < scope.limit) {
        if (auto hour = parseBareHour(context, afterJoin); hour && hour->last <= scope.limit) {
            current = makeRange(current, *hour);
        }
    }
    return false;
}

// Bare hours right after a day: "Friday 2-4", "am Montag 10 bis 12". Alone, "3-4" is a score.
void endWithBareHours(const ParseContext& context, Mention& current, const RangeScope& scope)
{
    if (current.end || !current.hasDate() || current.hasTime()) {
        return;
    }
    std::size_t from = current.last;
    if (const TermMatch at = context.match(from, K::at); at.terms != nullptr) {
        from = at.next;
    }
    std::size_t join = 0;
    auto startHour = parseBareHour(context, from);
    if (startHour && isRangeWord(context, startHour->last, join)) {
        auto endHour = parseBareHour(context, join);
        if (endHour && endHour->last <= scope.limit) {
            current.start.time = startHour->start.time;
            current.end = Moment{};
            current.end->time = endHour->start.time;
            current.last = endHour->last;
        }
    }
}

// A bare hour before a time: "1-3pm", "10 - 11 at night".
void startWithBareHour(const ParseContext& context, Mention& current, const RangeScope& scope)
{
    if (current.end || !current.hasTime() || current.hasDate() || current.first < 2) {
        return;
    }
    const std::size_t join = current.first - 1;
    std::size_t next = 0;
    if (join - 1 >= scope.floor && isRangeWord(context, join, next) && next == current.first) {
        if (auto hour = parseBareHour(context, join - 1); hour && hour->last == join) {
            current = makeRange(*hour, current);
        }
    }
}

// "until 5pm", "bis 17 Uhr": an end without a stated start. With a day ("bis Dienstag um 11"),
// the words say when to meet, not when something ends.
void openEndedRange(const ParseContext& context, Mention& current, const RangeScope& scope)
{
    if (current.end || !current.hasTime() || current.hasDate() || current.first == 0) {
        return;
    }
    for (std::size_t back = current.first; back > scope.floor && back + 2 > current.first; --back) {
        const TermMatch until = context.match(back - 1, K::connector);
        if (until.terms != nullptr && until.next == current.first && isUntilWord(context.tokens[back - 1])) {
            Mention open = current;
            open.first = back - 1;
            open.end = current.start;
            open.start.time = TimeParts{};
            current = open;
            return;
        }
    }
}

// "from", "between", "von" before a range belong to it.
void takeOpener(const ParseContext& context, Mention& current, const RangeScope& scope)
{
    if (!current.end || current.first == 0) {
        return;
    }
    for (std::size_t back = current.first; back > scope.floor && back + 3 > current.first; --back) {
        const TermMatch opener = context.match(back - 1, K::opener);
        if (opener.terms != nullptr && opener.next == current.first) {
            current.first = back - 1;
            return;
        }
    }
}

// The moment mention k states, with the time the next mention gives on the same line when k has
// none: "Anreise: Fr, 24.07.2026 (Check-in ab 15:00 Uhr)", "Départ : 21 août (avant 10h)"; and
// the mention after those it read.
struct LineMoment {
    Moment moment;
    std::size_t next;
    // The hours on the line are a range already: "Depart Fri 19 Dec VA 821 Sydney 07:00 → Melbourne 08:35".
    std::optional<TimeParts> until;
};

LineMoment momentOnLine(const ParseContext& context, const std::vector<Mention>& mentions, std::size_t k)
{
    LineMoment read{mentions[k].start, k + 1, std::nullopt};
    if (read.moment.time.hasTime() || k + 1 >= mentions.size()) {
        return read;
    }
    const Mention& next = mentions[k + 1];
    if (next.hasDate() || !next.hasTime()) {
        return read;
    }
    // A leg of a journey may stand on the line below its day: "Hinflug: Fr., 02.10.2026" and
    // "EW 9462 Düsseldorf (DUS) 07:15 – Palma (PMI) 09:35".
    int lineBreaks = 0;
    for (std::size_t i = mentions[k].last; i <= next.first && i < context.size(); ++i) {
        lineBreaks += context.tokens[i].lineBreakBefore ? 1 : 0;
    }
    if (lineBreaks > (next.start.time.hasTime() && next.end ? 1 : 0)) {
        return read;
    }
    read.moment.time = next.start.time.hasTime() ? next.start.time : next.end->time;
    if (next.start.time.hasTime() && next.end) {
        read.until = next.end->time;
    }
    read.next = k + 2;
    return read;
}

// The time of the first mention from `from` on that is a time alone, introduced by a word of this
// kind; none when there is no such mention.
TimeParts laterTime(const ParseContext& context, const std::vector<Mention>& mentions, std::size_t from, Term::Kind kind)
{
    for (std::size_t n = from; n < mentions.size(); ++n) {
        const Mention& mention = mentions[n];
        if (!mention.hasDate() && mention.hasTime() && introducedBy(context, mention, kind)) {
            return mention.start.time.hasTime() ? mention.start.time : mention.end->time;
        }
    }
    return {};
}

}  // namespace

// A word of this kind within the mention or a few tokens before it on its line: "ab 10:04",
// "Do, 19.03.2026 ab 10:04", "Dep 10:00", "Abfahrt: 10:04", "leaves school at 8.45am", "Check-in: Fri".
bool introducedBy(const ParseContext& context, const Mention& mention, Term::Kind kind)
{
    for (std::size_t i = mention.first; i < mention.last; ++i) {
        if ((context.lexicon.kindsAt(i) & Lexicon::kindBit(kind)) != 0) {
            return true;
        }
    }
    // A journey's end may be named further back on its line, by a word of three letters or more:
    // "Salida: MADRID-PUERTA DE ATOCHA 07:30", "Hora de regreso: 1:00 p. m.". Short words ("an",
    // "ab") say so only next to it, and so do the other kinds ("Einlass 20 Uhr | Beginn 21 Uhr").
    constexpr std::size_t kNear = 4;
    const std::size_t reach = kind == K::departure || kind == K::arrival ? 12 : kNear;
    for (std::size_t j = mention.first; j > 0 && mention.first - j < reach; --j) {
        if (context.tokens[j].lineBreakBefore) {
            return false;
        }
        const bool near = mention.first - j < kNear;
        if (context.match(j - 1, kind).terms != nullptr && (near || context.tokens[j - 1].text.size() >= 3)) {
            return true;
        }
    }
    return false;
}

// In place: the mentions kept so far are mentions[0, kept), and kept never passes k.
void mergeAdjacent(const ParseContext& context, std::vector<Mention>& mentions)
{
    std::size_t kept = 0;
    for (std::size_t k = 0; k < mentions.size(); ++k) {
        const Mention& mention = mentions[k];
        if (kept > 0) {
            Mention& previous = mentions[kept - 1];
            const auto gap = glueEnd(context, previous.last, mention.first);
            // A line's hours and the next line's day are two entries of a list: "Mon 22/09 07:30–20:00"
            // over "Tue 23/09 …".
            const bool nextLinesDay = context.tokens[mention.first].lineBreakBefore && previous.hasTime()
                                      && !previous.hasDate() && mention.hasDate();
            if (gap && *gap == mention.first && !nextLinesDay && canMerge(context, previous, mention)) {
                previous = merged(context, previous, mention);
                continue;
            }
        }
        if (kept != k) {
            mentions[kept] = mention;
        }
        ++kept;
    }
    mentions.resize(kept);
}

void buildRanges(const ParseContext& context, std::vector<Mention>& mentions)
{
    // The ranges go to the front of the same list: the one built from mention k goes to a place
    // at or before k, read already, and the ranges built so far are mentions[0, built).
    std::size_t built = 0;
    for (std::size_t k = 0; k < mentions.size(); ++k) {
        Mention current = mentions[k];
        const RangeScope scope{
            k + 1 < mentions.size() ? &mentions[k + 1] : nullptr,
            k + 1 < mentions.size() ? mentions[k + 1].first : context.size(),
            built == 0 ? 0 : mentions[built - 1].last,
        };
        if (joinWithNext(context, current, scope)) {
            ++k;
        }
        endWithBareHours(context, current, scope);
        startWithBareHour(context, current, scope);
        openEndedRange(context, current, scope);
        takeOpener(context, current, scope);
        mentions[built++] = std::move(current);
    }
    mentions.resize(built);
}

void joinJourneys(const ParseContext& context, std::vector<Mention>& mentions)
{
    for (std::size_t k = 0; k < mentions.size(); ++k) {
        const Mention& first = mentions[k];
        const bool leaves = introducedBy(context, first, K::departure);
        if (first.end || leaves == introducedBy(context, first, K::arrival)) {
            continue;
        }
        const K kind = leaves ? K::departure : K::arrival;
        const K other = leaves ? K::arrival : K::departure;
        const LineMoment start = momentOnLine(context, mentions, k);
        if (start.until) {
            mentions[k].start = start.moment;
            mentions[k].end = Moment{DateParts{}, *start.until};
            mentions[k].endLast = mentions[start.next - 1].endLast;
            continue;
        }
        for (std::size_t n = start.next; n < mentions.size(); ++n) {
            const Mention& second = mentions[n];
            if (second.end || !introducedBy(context, second, other)) {
                continue;
            }
            LineMoment end = momentOnLine(context, mentions, n);
            Moment from = start.moment;
            const bool timed = from.time.hasTime() && end.moment.time.hasTime()
                               && (!end.moment.date.hasDate() || from.date.hasDate());
            const bool dated = from.date.hasDate() && end.moment.date.hasDate();
            if (!timed && !dated) {
                break;
            }
            // A stay's days, then its hours on a line of their own: "Check-in after 4:00 PM · Check-out by 11:00 AM".
            if (!from.time.hasTime()) {
                from.time = laterTime(context, mentions, end.next, kind);
            }
            if (!end.moment.time.hasTime()) {
                end.moment.time = laterTime(context, mentions, end.next, other);
            }
            mentions[k].start = from;
            mentions[k].end = end.moment;
            mentions[k].endLast = mentions[end.next - 1].last;
            break;
        }
    }
}

void attachDurations(const ParseContext& context, std::vector<Mention>& mentions)
{
    const auto takesLength = [](const Mention& mention) {
        return mention.start.time.hasTime() && !mention.end && !mention.durationMinutes;
    };
    for (std::size_t k = 0; k < mentions.size(); ++k) {
        const Mention& length = mentions[k];
        if (!length.durationMinutes || length.hasDate() || length.hasTime()) {
            continue;
        }
        Mention* target = nullptr;
        std::size_t at = k;
        for (std::size_t back = k; back-- > 0 && target == nullptr;) {
            target = takesLength(mentions[back]) ? &mentions[back] : nullptr;
            at = back;
        }
        // The same moment in other zones before it on its line: "11:00 AM PT | 2:00 PM ET | 6:00 PM GMT".
        for (std::size_t back = at; target != nullptr && back-- > 0;) {
            if (context.tokens[mentions[back + 1].first].lineBreakBefore || !takesLength(mentions[back])) {
                break;
            }
            mentions[back].durationMinutes = length.durationMinutes;
        }
        for (std::size_t ahead = k + 1; ahead < mentions.size() && target == nullptr; ++ahead) {
            target = takesLength(mentions[ahead]) ? &mentions[ahead] : nullptr;
        }
        if (target != nullptr) {
            target->durationMinutes = length.durationMinutes;
        }
    }
}

}  // namespace plumcrest::extraction
