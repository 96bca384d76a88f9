#include <array>
#include <cstdint>
#include <string_view>

#include "extraction/ParseContext.h"

namespace plumcrest::extraction {

namespace {

using K = Term::Kind;

// Words after a bare number that make it a quantity, not an hour ("at 6 kg", "at 3 people").
bool isQuantityWord(const Token& token)
{
    static constexpr std::array<std::string_view, 34> words = {
        "kg", "kilo", "kilos", "kilogram", "kilograms", "g", "gram", "grams", "lb", "lbs", "pounds", "km", "miles",
        "m", "meters", "metres", "cm", "mm", "percent", "people", "persons", "personen", "leute", "personnes",
        "personas", "euro", "euros", "dollars", "eur", "usd", "points", "degrees", "x", "times"};
    for (std::string_view word : words) {
        if (token.text == word) {
            return true;
        }
    }
    return false;
}

bool isQuantitySymbol(const Token& token)
{
    return token.isSymbol('%') || token.isSymbol('$') || token.is("\xE2\x82\xAC") || token.isSymbol('x');
}

struct Clock {
    int hour = 0;
    int minute = 0;
    std::optional<int> meridiem;
    DayPart dayPart = noDayPart;
    bool written24 = false;
    bool leadingZero = false;
    std::size_t next = 0;
};

bool isGluedWord(const ParseContext& context, std::size_t i, std::string_view word)
{
    const Token* token = context.at(i);
    return token != nullptr && token->isWord() && !token->spaceBefore && token->text == word;
}

// Letters glued to the digits: "5:16p", "5h16mp".
bool gluedMeridiem(const ParseContext& context, Clock& clock)
{
    if (isGluedWord(context, clock.next, "p") || isGluedWord(context, clock.next, "mp")) {
        clock.meridiem = 1;
    } else if (isGluedWord(context, clock.next, "a") || isGluedWord(context, clock.next, "ma")) {
        clock.meridiem = 0;
    } else {
        return false;
    }
    ++clock.next;
    return true;
}

// "PM", "a.m.", and with spaces between the letters as Spanish writes them, "p. m.".
bool writtenMeridiem(const ParseContext& context, Clock& clock)
{
    const TermMatch meridiem = context.match(clock.next, K::meridiem);
    const TermMatch longest = context.match(clock.next);
    if (meridiem.terms != nullptr && longest.next <= meridiem.next) {
        clock.meridiem = meridiem.find(K::meridiem)->value;
        clock.next = meridiem.next;
    } else {
        const Token* letter = context.at(clock.next);
        const std::size_t m = clock.next + 2;
        if (letter == nullptr || !letter->isWord() || !(letter->is("a") || letter->is("p"))
            || !context.isSymbol(clock.next + 1, '.') || context.tokens[clock.next + 1].spaceBefore
            || context.at(m) == nullptr || !context.tokens[m].is("m")) {
            return false;
        }
        clock.meridiem = letter->is("p") ? 1 : 0;
        clock.next = m + 1;
    }
    if (context.isSymbol(clock.next, '.') && !context.tokens[clock.next].spaceBefore) {
        ++clock.next;
    }
    return true;
}

bool hourMark(const ParseContext& context, Clock& clock)
{
    const TermMatch mark = context.match(clock.next, K::hourMark);
    if (mark.terms == nullptr) {
        return false;
    }
    clock.next = mark.next;
    return true;
}

// "8 Uhr abends", "3 in the afternoon", "11 tonight".
bool dayPartAfter(const ParseContext& context, Clock& clock)
{
    if (const TermMatch part = context.match(clock.next, K::dayPart); part.terms != nullptr) {
        clock.dayPart = static_cast<DayPart>(part.find(K::dayPart)->value);
        clock.next = part.next;
        return true;
    }
    const TermMatch day = context.match(clock.next, K::relativeDay);
    if (day.terms != nullptr && day.find(K::relativeDay)->dayPart == night) {
        clock.dayPart = night;
        return true;
    }
    return false;
}

// What may follow the digits of a clock, in this order: a meridiem, "Uhr", a part of the day,
// "ish" ("6ish"). Each one read marks the number as a clock time.
void readSuffixes(const ParseContext& context, Clock& clock, bool& marked)
{
    if (gluedMeridiem(context, clock)) {
        marked = true;
    }
    if (writtenMeridiem(context, clock)) {
        marked = true;
    }
    // "Uhr", "h": the hours of a 24-hour clock.
    if (hourMark(context, clock)) {
        clock.written24 = true;
        marked = true;
    }
    if (dayPartAfter(context, clock)) {
        marked = true;
    }
    if (const Token* ish = context.at(clock.next); ish != nullptr && !ish->spaceBefore && ish->is("ish")) {
        ++clock.next;
        marked = true;
    }
}

// Sets the clock to `offset` minutes from `hour`: "halb drei" is 2:30, "quarter to 4" 3:45.
void setFromOffset(Clock& clock, int hour, int offset)
{
    const int minutes = (hour * 60 + offset + 24 * 60) % (24 * 60);
    clock.hour = minutes / 60;
    clock.minute = minutes % 60;
    if (hour >= 1 && hour <= 12 && clock.hour == 0 && offset < 0) {
        clock.hour = 12;  // "quarter to one" stays on the twelve-hour face
    }
}

// A count of minutes written as a word ("ten", "zwanzig", "trente") or, where digits say so, as
// digits: the value and the token after it.
std::optional<std::pair<int, std::size_t>> minutesAt(const ParseContext& context, std::size_t i, bool digits)
{
    if (digits && context.isNumber(i, 2, 2) && context.tokens[i].value <= 59) {
        return std::pair{static_cast<int>(context.tokens[i].value), i + 1};
    }
    const TermMatch number = context.match(i, K::number);
    if (number.terms == nullptr || !context.tokens[i].isWord() || context.tokens[i].text.size() < 3) {
        return std::nullopt;
    }
    const int value = number.find(K::number)->value;
    if (value < 1 || value > 59 || context.match(number.next, K::unit).terms != nullptr) {
        return std::nullopt;
    }
    return std::pair{value, number.next};
}

// Written after an hour: "et demie", "y cuarto", "las nueve y diez", "neuf heures moins dix", and
// the minutes alone after "Uhr" or "heures" or a word for the hour: "9 Uhr 30", "neuf heures
// trente", "nine thirty".
bool readTrailingOffset(const ParseContext& context, Clock& clock, bool afterHourWord)
{
    if (clock.minute != 0) {
        return false;
    }
    const TermMatch offset = context.match(clock.next, K::clockOffset);
    if (offset.terms != nullptr && offset.find(K::clockOffset)->postposed) {
        setFromOffset(clock, clock.hour, offset.find(K::clockOffset)->value);
        clock.next = offset.next;
        return true;
    }
    const TermMatch join = context.match(clock.next, K::minuteJoin);
    if (join.terms != nullptr && join.find(K::minuteJoin)->postposed) {
        if (const auto minutes = minutesAt(context, join.next, true)) {
            setFromOffset(clock, clock.hour, join.find(K::minuteJoin)->value * minutes->first);
            clock.next = minutes->second;
            return true;
        }
    }
    const bool afterMark = clock.next > 0 && context.match(clock.next - 1, K::hourMark).terms != nullptr
                           && !context.tokens[clock.next - 1].is("h");
    if (afterMark || afterHourWord) {
        if (const auto minutes = minutesAt(context, clock.next, afterMark); minutes && minutes->first >= 10) {
            clock.minute = minutes->first;
            clock.next = minutes->second;
            return true;
        }
    }
    return false;
}

// An hour written as a word ("three", "drei", "trois", "tres"); articles that double as "one" are not.
std::optional<std::pair<int, std::size_t>> hourWordAt(const ParseContext& context, std::size_t i)
{
    const Token* token = context.at(i);
    if (token == nullptr || !token->isWord() || token->text.size() < 3 || token->text.rfind("ein", 0) == 0
        || token->text == "une" || token->text == "una" || token->text == "uno") {
        return std::nullopt;
    }
    const TermMatch number = context.match(i, K::number);
    if (number.terms == nullptr || number.next != i + 1) {
        return std::nullopt;
    }
    const int value = number.find(K::number)->value;
    if (value < 1 || value > 12) {
        return std::nullopt;
    }
    return std::pair{value, number.next};
}

bool isMinute(const ParseContext& context, std::size_t i)
{
    return context.isNumber(i, 2, 2) && context.tokens[i].value <= 59 && !context.tokens[i].spaceBefore;
}

// The clock `offset` minutes from the hour of the twelve-hour face at token i, in digits or as a
// word: "(half past) 3", "(zehn nach) neun".
std::optional<Clock> clockBeforeHour(const ParseContext& context, std::size_t i, int offset)
{
    std::optional<int> hour;
    std::size_t next = i;
    if (context.isNumber(i, 1, 2) && context.tokens[i].value >= 1 && context.tokens[i].value <= 12) {
        hour = static_cast<int>(context.tokens[i].value);
        ++next;
    } else if (auto word = hourWordAt(context, i)) {
        hour = word->first;
        next = word->second;
    }
    if (!hour) {
        return std::nullopt;
    }
    Clock clock;
    setFromOffset(clock, *hour, offset);
    clock.next = next;
    bool marked = true;
    readSuffixes(context, clock, marked);
    return clock;
}

// "half past 3", "Viertel nach drei", "halb 8".
std::optional<Clock> offsetClock(const ParseContext& context, std::size_t i, bool /*afterAtWord*/)
{
    const TermMatch offset = context.match(i, K::clockOffset);
    if (offset.terms == nullptr || offset.find(K::clockOffset)->postposed) {
        return std::nullopt;
    }
    return clockBeforeHour(context, offset.next, offset.find(K::clockOffset)->value);
}

// "ten past nine", "twenty to five", "zehn nach neun", "fünf vor drei": minutes in words before the hour.
std::optional<Clock> minutesBeforeHourClock(const ParseContext& context, std::size_t i, bool /*afterAtWord*/)
{
    const auto minutes = minutesAt(context, i, false);
    if (!minutes || minutes->first > 30) {
        return std::nullopt;
    }
    const TermMatch join = context.match(minutes->second, K::minuteJoin);
    if (join.terms == nullptr || join.find(K::minuteJoin)->postposed) {
        return std::nullopt;
    }
    return clockBeforeHour(context, join.next, join.find(K::minuteJoin)->value * minutes->first);
}

// "at three", "à trois heures et demie", "a las tres de la tarde".
std::optional<Clock> hourWordClock(const ParseContext& context, std::size_t i, bool afterAtWord)
{
    const auto word = hourWordAt(context, i);
    if (!word) {
        return std::nullopt;
    }
    Clock clock;
    clock.hour = word->first;
    clock.next = word->second;
    bool marked = false;
    readSuffixes(context, clock, marked);
    marked = readTrailingOffset(context, clock, true) || marked;
    if (marked) {
        readSuffixes(context, clock, marked);
    }
    const Token* following = context.at(clock.next);
    const bool closes = following == nullptr || following->kind == Token::Kind::symbol || following->lineBreakBefore;
    if (marked || (afterAtWord && closes)) {
        return clock;
    }
    return std::nullopt;
}

// "1230pm": hours and minutes written together, with a meridiem after; "1100 hrs", "0930h": the
// four digits of a 24-hour clock, with a word for hours after.
std::optional<Clock> compactClock(const ParseContext& context, std::size_t i, bool /*afterAtWord*/)
{
    if (!context.isNumber(i, 3, 4)) {
        return std::nullopt;
    }
    Clock clock;
    const long value = context.tokens[i].value;
    clock.hour = static_cast<int>(value / 100);
    clock.minute = static_cast<int>(value % 100);
    clock.next = i + 1;
    if (clock.minute > 59) {
        return std::nullopt;
    }
    if (context.match(i + 1, K::meridiem).terms != nullptr && clock.hour <= 12) {
        bool marked = false;
        readSuffixes(context, clock, marked);
        return clock;
    }
    const Token* unit = context.at(i + 1);
    if (context.tokens[i].digits() == 4 && clock.hour <= 23 && unit != nullptr
        && (unit->is("hrs") || unit->is("hours") || unit->is("h") || unit->is("uhr"))) {
        clock.written24 = true;
        clock.leadingZero = clock.hour < 10;
        clock.next = i + 2;
        return clock;
    }
    return std::nullopt;
}

// A range word and an hour after it: "9.30 till 12", "13.30–15.00 Uhr".
bool hourRangeFollows(const ParseContext& context, std::size_t i)
{
    std::size_t next = i;
    if (context.isDash(i)) {
        ++next;
    } else if (const TermMatch join = context.match(i, K::connector); join.terms != nullptr) {
        next = join.next;
    } else {
        return false;
    }
    return context.isNumber(next, 1, 2) && context.tokens[next].value <= 24
           && !(context.isSymbol(next + 1, '.') && context.isNumber(next + 2, 1, 1));
}

// How the minutes after an hour's digits read: none, read, or a number that is no clock.
enum class Minutes { none, read, refused };

// "15:00", "6.13 am", "15:00:30"; a dot only where an hour is expected ("at 12.30", "8:10 - 12.32").
Minutes separatedMinutes(const ParseContext& context, Clock& clock, bool& marked, bool afterAtWord)
{
    const std::size_t i = clock.next;
    const Token* after = context.at(i);
    if (after == nullptr || after->spaceBefore || !(after->isSymbol(':') || after->isSymbol('.'))
        || !isMinute(context, i + 1)) {
        return Minutes::none;
    }
    clock.minute = static_cast<int>(context.tokens[i + 1].value);
    clock.next = i + 2;
    const bool colon = after->isSymbol(':');
    // English writes "5:30" for either half of the day; elsewhere a colon is the 24-hour clock's.
    clock.written24 = colon && context.lexicon.language() != Language::english;
    if (context.isSymbol(clock.next, ':') && isMinute(context, clock.next + 1)) {
        clock.next += 2;
    }
    marked = colon;
    if (!colon) {
        bool suffix = false;
        Clock probe = clock;
        readSuffixes(context, probe, suffix);
        const bool range = hourRangeFollows(context, clock.next);
        if (!suffix && !afterAtWord && !range) {
            return Minutes::refused;
        }
        marked = range;
    }
    return Minutes::read;
}

// "15h30", "16h", "8h10m00s", and spaced as French is often typed, "18 h 30".
Minutes hourMarkMinutes(const ParseContext& context, Clock& clock, bool& marked)
{
    const std::size_t i = clock.next;
    const Token* after = context.at(i);
    if (after == nullptr || !after->isWord() || after->text != "h") {
        return Minutes::none;
    }
    const bool spacedMinutes = context.isNumber(i + 1, 2, 2) && context.tokens[i + 1].value <= 59
                               && context.tokens[i + 1].spaceBefore && after->spaceBefore;
    if (after->spaceBefore && !spacedMinutes) {
        return Minutes::none;
    }
    clock.next = i + 1;
    clock.written24 = true;
    marked = true;
    if (spacedMinutes) {
        clock.minute = static_cast<int>(context.tokens[i + 1].value);
        clock.next = i + 2;
    } else if (isMinute(context, i + 1)) {
        clock.minute = static_cast<int>(context.tokens[i + 1].value);
        clock.next = i + 2;
        const Token* unit = context.at(clock.next);
        if (unit != nullptr && !unit->spaceBefore && unit->isWord() && unit->text == "m") {
            ++clock.next;
            if (isMinute(context, clock.next)) {
                ++clock.next;
                const Token* seconds = context.at(clock.next);
                if (seconds != nullptr && !seconds->spaceBefore && seconds->isWord() && seconds->text == "s") {
                    ++clock.next;
                }
            }
        }
    }
    return Minutes::read;
}

// "6.5 kilograms", "3,5": a decimal number, no clock.
Minutes decimalFraction(const ParseContext& context, const Clock& clock)
{
    const std::size_t i = clock.next;
    const Token* after = context.at(i);
    if (after != nullptr && !after->spaceBefore && (after->isSymbol('.') || after->isSymbol(','))
        && context.isNumber(i + 1) && !context.tokens[i + 1].spaceBefore) {
        return Minutes::refused;
    }
    return Minutes::none;
}

Minutes minutesAfterHour(const ParseContext& context, Clock& clock, bool& marked, bool afterAtWord)
{
    Minutes minutes = separatedMinutes(context, clock, marked, afterAtWord);
    if (minutes == Minutes::none) {
        minutes = hourMarkMinutes(context, clock, marked);
    }
    if (minutes == Minutes::none) {
        minutes = decimalFraction(context, clock);
    }
    return minutes;
}

// A bare number is an hour only after "at" and when no quantity follows it: "vor 5 Minuten", "at 3 days".
bool readsAsHour(const ParseContext& context, const Clock& clock, bool marked, bool afterAtWord)
{
    if (clock.minute > 59 || (clock.meridiem && (clock.hour == 0 || clock.hour > 12))) {
        return false;
    }
    if (marked) {
        return true;
    }
    if (!afterAtWord) {
        return false;
    }
    const Token* following = context.at(clock.next);
    return following == nullptr
           || !(isQuantityWord(*following) || isQuantitySymbol(*following)
                || context.match(clock.next, K::unit).terms != nullptr);
}

// "15:00", "5 PM", "15h30", "8 Uhr abends", "at 7".
std::optional<Clock> digitClock(const ParseContext& context, std::size_t i, bool afterAtWord)
{
    if (!context.isNumber(i, 1, 2) || context.tokens[i].value > 24) {
        return std::nullopt;
    }
    Clock clock;
    clock.hour = static_cast<int>(context.tokens[i].value);
    clock.leadingZero = context.tokens[i].digits() == 2 && clock.hour < 10;
    clock.next = i + 1;
    bool marked = false;
    if (minutesAfterHour(context, clock, marked, afterAtWord) == Minutes::refused) {
        return std::nullopt;
    }
    readSuffixes(context, clock, marked);
    if (readTrailingOffset(context, clock, false)) {
        marked = true;
        readSuffixes(context, clock, marked);
    }
    if (!readsAsHour(context, clock, marked, afterAtWord)) {
        return std::nullopt;
    }
    return clock;
}

using ClockForm = std::optional<Clock> (*)(const ParseContext&, std::size_t, bool);

// The ways a clock time is written, tried in order; the first that reads a clock at a token wins.
constexpr ClockForm clockForms[] = {
    offsetClock,             // "half past 3", "Viertel nach drei", "halb 8"
    minutesBeforeHourClock,  // "ten past nine", "zwanzig vor fünf"
    hourWordClock,           // "at three", "à trois heures et demie", "nine thirty"
    compactClock,            // "1230pm", "1100 hrs"
    digitClock,              // "15:00", "5 PM", "15h30", "9 Uhr 30", "at 7"
};

// Letters or digits glued on after the clock make it part of a code: "5PM2XQ", "10h30x".
bool gluedCodeFollows(const ParseContext& context, std::size_t i)
{
    const Token* after = context.at(i);
    return after != nullptr && !after->spaceBefore
           && (after->isNumber() || (after->isWord() && !after->is("z") && !after->is("ish")));
}

// afterAtWord: the clock follows "at", "um", "à", where a bare number reads as an hour.
std::optional<Clock> clockAt(const ParseContext& context, std::size_t i, bool afterAtWord)
{
    // Every form starts with digits, a number word or the words before an hour ("half past",
    // "Viertel nach"); the parsers ask here at many words that are none of them.
    constexpr std::uint64_t starts = Lexicon::kindBit(K::number) | Lexicon::kindBit(K::clockOffset);
    if (!context.isNumber(i, 1, SIZE_MAX) && (context.lexicon.kindsAt(i) & starts) == 0) {
        return std::nullopt;
    }
    for (ClockForm form : clockForms) {
        if (auto clock = form(context, i, afterAtWord)) {
            if (gluedCodeFollows(context, clock->next)) {
                return std::nullopt;
            }
            return clock;
        }
    }
    return std::nullopt;
}

Mention toMention(std::size_t first, const Clock& clock)
{
    Mention mention;
    mention.first = first;
    mention.last = clock.next;
    TimeParts& time = mention.start.time;
    time.hour = clock.hour;
    time.minute = clock.minute;
    time.meridiem = clock.meridiem;
    time.dayPart = clock.dayPart;
    time.written24 = clock.written24 || clock.hour > 12;
    time.leadingZero = clock.leadingZero;
    return mention;
}

// A capitalised word among capitalised words on its line is part of a name: "The Midnight
// Orchard", "NOON GALLERY".
bool insideName(const ParseContext& context, std::size_t first, std::size_t next)
{
    const auto capitalWord = [&](std::size_t k) {
        return k < context.size() && context.tokens[k].isWord() && context.tokens[k].capitalized;
    };
    if (!context.tokens[first].capitalized) {
        return false;
    }
    const bool before = first > 0 && !context.tokens[first].lineBreakBefore && capitalWord(first - 1);
    const bool after = next < context.size() && !context.tokens[next].lineBreakBefore && capitalWord(next);
    return before || after;
}

}  // namespace

std::optional<Mention> parseClockTime(const ParseContext& context, std::size_t i)
{
    const TermMatch word = context.match(i);
    if (word.terms != nullptr && (word.has(K::noon) || word.has(K::midnight)) && insideName(context, i, word.next)) {
        return std::nullopt;
    }
    if (const TermMatch noon = context.match(i, K::noon); noon.terms != nullptr) {
        Mention mention;
        mention.first = i;
        mention.last = noon.next;
        mention.start.time.hour = 12;
        return mention;
    }
    if (const TermMatch midnight = context.match(i, K::midnight); midnight.terms != nullptr) {
        Mention mention;
        mention.first = i;
        mention.last = midnight.next;
        mention.start.time.hour = 0;
        mention.start.time.midnight = true;
        return mention;
    }
    // "ca. 13:00", "vers 8h": a time said to be near is the time; "environ 1h30" is a length.
    if (const TermMatch about = context.match(i, K::approximately); about.terms != nullptr && about.next > i) {
        std::size_t next = about.next;
        if (context.isSymbol(next, '.') && !context.tokens[next].spaceBefore) {
            ++next;
        }
        auto near = parseClockTime(context, next);
        if (const auto length = parseDuration(context, i); length && near && length->last >= near->last) {
            return std::nullopt;
        }
        if (near && near->start.time.hasTime()) {
            near->first = i;
            return near;
        }
    }
    const TermMatch at = context.match(i, K::at);
    // "am 10. August" is a date after the German "am", not an hour.
    if (at.terms != nullptr && (context.isNumber(at.next, 1, 4) || context.at(at.next) != nullptr)
        && !parseNamedDate(context, at.next) && !parseNumericDate(context, at.next)) {
        if (auto clock = clockAt(context, at.next, true)) {
            return toMention(i, *clock);
        }
    }
    if (auto clock = clockAt(context, i, false)) {
        return toMention(i, *clock);
    }
    return std::nullopt;
}

// An article before an hour: "entre las 2 y las 4", "de las 9 a las 11".
std::size_t afterArticle(const ParseContext& context, std::size_t i)
{
    return context.lexicon.inList(i, WordList::article) && context.isNumber(i + 1, 1, 4) ? i + 1 : i;
}

std::optional<Mention> parseHourRange(const ParseContext& context, std::size_t i)
{
    const TermMatch opener = context.match(i, K::opener);
    if (opener.terms == nullptr) {
        return std::nullopt;
    }
    const std::size_t first = afterArticle(context, opener.next);
    if (!context.isNumber(first, 1, 4) || parseNamedDate(context, first)) {
        return std::nullopt;
    }
    const auto start = clockAt(context, first, true);
    if (!start) {
        return std::nullopt;
    }
    std::size_t next = start->next;
    if (context.isDash(next)) {
        ++next;
    } else if (const TermMatch join = context.match(next, K::connector); join.terms != nullptr) {
        next = afterArticle(context, join.next);
    } else {
        return std::nullopt;
    }
    const auto end = clockAt(context, next, true);
    if (!end) {
        return std::nullopt;
    }
    Mention mention = toMention(i, *start);
    mention.end = toMention(next, *end).start;
    mention.last = end->next;
    return mention;
}

std::optional<Mention> parseBareHour(const ParseContext& context, std::size_t i)
{
    if (auto clock = clockAt(context, i, true)) {
        return toMention(i, *clock);
    }
    return std::nullopt;
}

}  // namespace plumcrest::extraction
