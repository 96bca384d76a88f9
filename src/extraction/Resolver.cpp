#include "extraction/Resolver.h"

#include <algorithm>
#include <cstdio>

namespace plumcrest::extraction {

std::string clockText(int minutes)
{
    const int hour = (minutes / 60) % 24;
    const int minute = minutes % 60;
    // Written digit by digit, as printf's reading of the format costs more than the four digits;
    // a negative count keeps printf's form.
    if (hour < 0 || minute < 0) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", hour, minute);
        return buffer;
    }
    std::string out = "00:00";
    out[0] = static_cast<char>('0' + hour / 10);
    out[1] = static_cast<char>('0' + hour % 10);
    out[3] = static_cast<char>('0' + minute / 10);
    out[4] = static_cast<char>('0' + minute % 10);
    return out;
}

namespace {


CivilDate weekdayFrom(const CivilDate& base, int weekday, int shift)
{
    const int today = base.weekday();
    if (shift > 0) {
        // "next Friday": the Friday of the coming week, weeks starting on Monday; "Thursday in
        // two weeks": of the week after.
        const int mondayOffset = (today + 6) % 7;
        const CivilDate nextMonday = base.plusDays(7 - mondayOffset + 7L * (shift - 1));
        return nextMonday.plusDays((weekday + 6) % 7);
    }
    if (shift < 0) {
        int back = (today - weekday + 7) % 7;
        return base.plusDays(-(back == 0 ? 7 : back));
    }
    return base.plusDays((weekday - today + 7) % 7);
}

// How far back a date without a year may lie when only that year gives it the weekday written
// beside it ("Monday, February 16" read in March): about half a year.
constexpr long kRecentPastDays = 183;

// A stated calendar date, with the year as written or the next occurrence from `notBefore`; the
// latest past occurrence instead where only that one falls on the weekday written beside it.
CivilDate calendarDate(const DateParts& date, const CivilDate& notBefore)
{
    const int month = *date.month;
    const auto dayIn = [&](int year) { return date.lastDay ? CivilDate::daysInMonth(year, month) : *date.day; };
    if (date.year) {
        return {*date.year, month, std::min(dayIn(*date.year), CivilDate::daysInMonth(*date.year, month))};
    }
    std::optional<CivilDate> next;
    std::optional<CivilDate> latestPast;
    for (int year = notBefore.year - 1; year < notBefore.year + 8 && !next; ++year) {
        const int day = dayIn(year);
        if (CivilDate::isValid(year, month, day)) {
            const CivilDate candidate{year, month, day};
            (candidate >= notBefore ? next : latestPast) = candidate;
        }
    }
    if (!next) {
        return {notBefore.year, month, std::min(dayIn(notBefore.year), CivilDate::daysInMonth(notBefore.year, month))};
    }
    if (date.weekday && next->weekday() != *date.weekday && latestPast && latestPast->weekday() == *date.weekday
        && notBefore.dayNumber() - latestPast->dayNumber() <= kRecentPastDays) {
        return *latestPast;
    }
    return *next;
}

CivilDate dateOf(const DateParts& date, const CivilDate& reference, const CivilDate& notBefore)
{
    CivilDate result = reference;
    if (date.month && date.day) {
        result = calendarDate(date, notBefore);
    } else if (date.day) {
        // A day of the month alone: this month's, or the next month that has it.
        for (int ahead = 0; ahead < 12; ++ahead) {
            const CivilDate month = CivilDate{notBefore.year, notBefore.month, 1}.plusMonths(ahead);
            if (*date.day <= CivilDate::daysInMonth(month.year, month.month)) {
                CivilDate candidate{month.year, month.month, *date.day};
                if (candidate >= notBefore) {
                    result = candidate;
                    break;
                }
            }
        }
    } else if (date.weekday) {
        result = weekdayFrom(date.weekShift == 0 ? notBefore : reference, *date.weekday, date.weekShift);
    } else if (date.nextWorkday) {
        result = reference.plusDays(1);
        while (result.weekday() == 0 || result.weekday() == 6) {
            result = result.plusDays(1);
        }
    }
    result = result.plusMonths(date.months + 12 * date.years);
    return result.plusDays(date.days + 7L * date.weeks);
}

}  // namespace

std::optional<int> hourOf(const TimeParts& time)
{
    if (!time.hour) {
        return std::nullopt;
    }
    int hour = *time.hour;
    if (time.meridiem) {
        hour = hour % 12 + (*time.meridiem == 1 ? 12 : 0);
    } else if (hour < 12) {
        switch (time.dayPart) {
        case afternoon:
        case evening: hour += 12; break;
        case night:
            if (hour >= 6) {
                hour += 12;
            }
            break;
        default: break;
        }
    }
    return hour % 24;
}

namespace {

// A part the start leaves out comes from the end: "1-3pm", "10 August - 12 September 2013".
void shareDates(DateParts& start, DateParts& end)
{
    if (!start.hasDate() && end.hasDate()) {
        start = end;
    }
    if (start.month && start.day && !start.year && end.year) {
        start.year = end.year;
        if (end.month && end.day && CivilDate{*end.year, *start.month, 1} > CivilDate{*end.year, *end.month, 1}) {
            start.year = *end.year - 1;
        }
    }
    if (end.month && end.day && !end.year && start.year) {
        end.year = start.year;
        if (start.month && CivilDate{*start.year, *end.month, std::min(*end.day, 28)}
                               < CivilDate{*start.year, *start.month, std::min(*start.day, 28)}) {
            end.year = *start.year + 1;
        }
    }
}

bool isPlain(const TimeParts& time)
{
    return !time.meridiem && time.dayPart == noDayPart;
}

// A meridiem or part of the day written at one end holds for the other where it fits: "1-3pm",
// "10pm-2", "von 8 bis 11 abends".
void shareHalfOfDay(TimeParts& a, TimeParts& b)
{
    if (!a.meridiem && a.dayPart == noDayPart && b.meridiem && *a.hour <= 12) {
        TimeParts probe = a;
        probe.meridiem = b.meridiem;
        if (*hourOf(probe) * 60 + a.minute <= *hourOf(b) * 60 + b.minute || *a.hour == 12) {
            a.meridiem = b.meridiem;
        }
    } else if (!b.meridiem && b.dayPart == noDayPart && (a.meridiem || a.dayPart != noDayPart) && *b.hour < 12) {
        TimeParts probe = b;
        probe.meridiem = 1;
        const int startMinutes = *hourOf(a) * 60 + a.minute;
        if (*hourOf(a) >= 12 && *hourOf(probe) * 60 + b.minute > startMinutes) {
            b.meridiem = 1;
        }
    }
    if (a.dayPart == noDayPart && !a.meridiem && b.dayPart != noDayPart) {
        a.dayPart = b.dayPart;
    }
}

// Two bare hours on the twelve-hour face, where nothing says which half of the day: an hour
// from one to six starts an afternoon ("Friday 5–7"), and an end that would come before a start
// before noon is in the afternoon ("from 9 to 5", "12:30–1:30"). An end before a start that
// has passed noon stays the next morning ("22:00–3:00").
void readTwelveHourFace(TimeParts& a, TimeParts& b)
{
    // "Saturday morning, 9.30–1": the end, on the face, comes after a morning start.
    if (a.dayPart == morning && !a.meridiem && isPlain(b) && !b.written24 && *b.hour < *a.hour && *b.hour < 12) {
        b.hour = *b.hour + 12;
        return;
    }
    if (!isPlain(a) || !isPlain(b)) {
        return;
    }
    if (!a.written24 && !b.written24 && *a.hour >= 1 && *a.hour <= 6 && *b.hour > *a.hour && *b.hour <= 12) {
        a.hour = *a.hour + 12;
        b.hour = *b.hour % 12 + 12;
        return;
    }
    const int start = *a.hour * 60 + a.minute;
    const int end = *b.hour * 60 + b.minute;
    if (end < start && *a.hour <= 12 && *b.hour < 12 && !b.leadingZero && end + 12 * 60 > start) {
        b.hour = *b.hour + 12;
    }
}

}  // namespace

ResolvedSpan resolve(const Mention& mention, const CivilDate& reference)
{
    ResolvedSpan span;
    Moment start = mention.start;
    std::optional<Moment> end = mention.end;

    if (end) {
        shareDates(start.date, end->date);
        if (start.time.hour && end->time.hour) {
            shareHalfOfDay(start.time, end->time);
            if (!end->date.hasDate()) {
                readTwelveHourFace(start.time, end->time);
            }
        }
    }

    CivilDate startDate = dateOf(start.date, reference, reference);
    if (start.time.midnight && !start.date.hasDate()) {
        startDate = startDate.plusDays(1);
    }
    span.startDate = startDate.toString();
    const auto startHour = hourOf(start.time);
    if (startHour) {
        span.startTime = clockText(*startHour * 60 + start.time.minute);
    }

    if (end) {
        CivilDate endDate = end->date.hasDate() ? dateOf(end->date, reference, startDate) : startDate;
        if (end->date.weekday && !end->date.month && endDate < startDate) {
            endDate = endDate.plusDays(7);
        }
        const auto endHour = hourOf(end->time);
        if (endHour) {
            span.endTime = clockText(*endHour * 60 + end->time.minute);
            // An end on the same day before its start is the next morning: "22:00 to 3:00".
            if (!end->date.hasDate() && startHour
                && *endHour * 60 + end->time.minute < *startHour * 60 + start.time.minute) {
                endDate = endDate.plusDays(1);
            }
        }
        span.endDate = endDate.toString();
    } else if (mention.durationMinutes && startHour) {
        const long total = *startHour * 60L + start.time.minute + *mention.durationMinutes;
        span.endTime = clockText(static_cast<int>(total % (24 * 60)));
        span.endDate = startDate.plusDays(total / (24 * 60)).toString();
    }
    return span;
}

}  // namespace plumcrest::extraction
