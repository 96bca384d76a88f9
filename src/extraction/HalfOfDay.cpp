#include "extraction/HalfOfDay.h"

namespace plumcrest::extraction {

namespace {

// An hour the twelve-hour face leaves open. English writes "7:45" for either half of the day;
// elsewhere "7:45" and "7 Uhr" are read on the 24-hour clock.
bool isOpenHour(const TimeParts& time, Language language)
{
    if (!time.hour || time.meridiem || time.dayPart != noDayPart || time.leadingZero || time.midnight) {
        return false;
    }
    if (*time.hour < 1 || *time.hour > 11) {
        return false;
    }
    return !time.written24 || language == Language::english;
}

// Whether an evening's event is named on the event's line or a line beside it: the words of
// another part of the text (a quoted mail, a later note) say nothing of this hour.
bool namesAnEvening(const ParseContext& context, const Mention& event)
{
    constexpr int kLinesAround = 1;
    std::size_t first = event.first;
    for (int lines = 0; first > 0 && lines <= kLinesAround; --first) {
        lines += context.tokens[first].lineBreakBefore ? 1 : 0;
    }
    for (std::size_t i = first, lines = 0; i < context.size(); ++i) {
        if (i > event.last && context.tokens[i].lineBreakBefore && ++lines > kLinesAround) {
            break;
        }
        if ((context.lexicon.kindsAt(i) & Lexicon::kindBit(Term::Kind::eveningEvent)) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

void readHalfOfDay(Mention& event, const ParseContext& context)
{
    TimeParts& time = event.start.time;
    // Only an event on a named day: alone, "at three" may be either half of the day.
    if (event.end || !event.hasDate() || !isOpenHour(time, context.lexicon.language())) {
        return;
    }
    if (*time.hour <= 6) {
        time.dayPart = afternoon;
    } else if (namesAnEvening(context, event)) {
        time.dayPart = evening;
    }
}

}  // namespace plumcrest::extraction
