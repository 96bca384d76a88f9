#include "services/EventDateResolution.h"

#include "model/AppError.h"
#include "services/Timestamps.h"

#include <unicode/gregocal.h>
#include <unicode/parsepos.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <stdexcept>

namespace plumcrest {
namespace {

using namespace std::chrono_literals;

constexpr auto kDefaultDuration = 1h;
constexpr auto kMinimumDuration = 30min;
constexpr std::string_view kDefaultStartTime = "09:00";

void throwIfFailed(UErrorCode status, const char* what)
{
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("ICU: ") + what + ": " + u_errorName(status));
    }
}

std::string utf8(const icu::UnicodeString& text)
{
    std::string result;
    text.toUTF8String(result);
    return result;
}

// Reads "yyyy-MM-dd HH:mm" strictly into a calendar's fields. The calendar is set to UTC, where
// every wall-clock time exists: a strict calendar in the event's zone would reject a time that a
// daylight-saving change skips instead of moving it forward.
bool readWallClockFields(const icu::UnicodeString& text, icu::Calendar& fields)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(u"yyyy-MM-dd HH:mm", icu::Locale("en_US_POSIX"), status);
    throwIfFailed(status, "date pattern");
    format.setLenient(false);
    fields.setTimeZone(*icu::TimeZone::getGMT());
    fields.setLenient(false);
    fields.clear();

    icu::ParsePosition position(0);
    format.parse(text, fields, position);
    // The parse stops without complaint before trailing text ("14:30:00", "9:00 AM").
    if (position.getErrorIndex() != -1 || position.getIndex() != text.length()) {
        return false;
    }
    const UDate parsed = fields.getTime(status);
    if (U_FAILURE(status)) {
        return false;
    }
    // The number parser also skips blanks, takes signs and one-digit fields; only the text that
    // formats back to itself has exactly the form "yyyy-MM-dd HH:mm".
    icu::UnicodeString canonical;
    format.setTimeZone(*icu::TimeZone::getGMT());
    format.format(parsed, canonical);
    return canonical == text;
}

// The date text of the day after this one, read and written like every other date text.
std::string nextDay(std::string_view date, const icu::Calendar& calendar)
{
    const icu::TimeZone& utc = *icu::TimeZone::getGMT();
    return formattedInstant(eventDate(date, "12:00", utc, calendar) + 24h, "yyyy-MM-dd", utc);
}

}  // namespace

std::string ResolvedDateRange::timeZoneId() const
{
    icu::UnicodeString id;
    timeZone->getID(id);
    return utf8(id);
}

CurrentTimeZone fixedTimeZone(std::string identifier)
{
    return [identifier = std::move(identifier)] { return timeZoneNamed(identifier); };
}

TimeZoneHandle timeZoneNamed(std::string_view identifier)
{
    if (identifier.empty()) {
        return nullptr;
    }
    const auto id = icu::UnicodeString::fromUTF8(icu::StringPiece(identifier.data(), static_cast<int32_t>(identifier.size())));
    icu::UnicodeString canonical;
    UBool isSystemId = false;
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone::getCanonicalID(id, canonical, isSystemId, status);
    // createTimeZone never fails: it answers the unknown zone (GMT) for a name it does not know
    // and builds custom zones from offsets, neither of which is a zone of the database.
    if (U_FAILURE(status) || !isSystemId || canonical == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) {
        return nullptr;
    }
    return TimeZoneHandle(icu::TimeZone::createTimeZone(id));
}

std::unique_ptr<icu::Calendar> gregorianCalendar()
{
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(icu::Locale("en_US_POSIX"), status);
    throwIfFailed(status, "Gregorian calendar");
    return calendar;
}

Instant eventDate(std::string_view date, std::string_view time, const icu::TimeZone& zone,
                  const icu::Calendar& calendar)
{
    if (date.empty()) {
        throw AppError::invalidDates();
    }
    std::string joined;
    joined.reserve(date.size() + 1 + time.size());
    joined.append(date).append(" ").append(time);
    const auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(joined.data(), static_cast<int32_t>(joined.size())));

    std::unique_ptr<icu::Calendar> fields(calendar.clone());
    if (!readWallClockFields(text, *fields)) {
        throw AppError::invalidDates();
    }

    std::unique_ptr<icu::Calendar> wallClock(calendar.clone());
    wallClock->setTimeZone(zone);
    wallClock->setLenient(true);
    wallClock->setSkippedWallTimeOption(UCAL_WALLTIME_LAST);
    wallClock->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    wallClock->clear();
    UErrorCode status = U_ZERO_ERROR;
    for (const auto field : {UCAL_ERA, UCAL_YEAR, UCAL_MONTH, UCAL_DATE, UCAL_HOUR_OF_DAY, UCAL_MINUTE}) {
        wallClock->set(field, fields->get(field, status));
    }
    const UDate instant = wallClock->getTime(status);
    if (U_FAILURE(status)) {
        throw AppError::invalidDates();
    }
    return Instant(std::chrono::milliseconds(static_cast<std::int64_t>(instant)));
}

std::string fallbackEndTime(Instant start, const icu::TimeZone& zone)
{
    return formattedInstant(start + kDefaultDuration, "HH:mm", zone);
}

ResolvedDateRange resolvedDateRange(const CalendarEventDetails& details, const CurrentTimeZone& currentTimeZone)
{
    TimeZoneHandle zone = timeZoneNamed(details.timeZone);
    if (!zone) {
        zone = currentTimeZone();
    }
    const auto calendar = gregorianCalendar();

    const std::string_view startTime = details.startTime.empty() ? kDefaultStartTime : details.startTime;
    const Instant start = eventDate(details.startDate, startTime, *zone, *calendar);

    Instant end;
    if (details.endDate.empty() && details.endTime.empty()) {
        // Reading "start + 1h" as a time of day on the start date would put a late-evening
        // event's end before its start; the default length is one hour, also across midnight.
        end = start + kDefaultDuration;
    } else {
        const std::string& endDate = details.endDate.empty() ? details.startDate : details.endDate;
        const std::string endTime = details.endTime.empty() ? fallbackEndTime(start, *zone) : details.endTime;
        end = eventDate(endDate, endTime, *zone, *calendar);
        // A backend that sends only times leaves the end date out: an end time before the start
        // time ("22:00 to 01:00") is on the next day.
        if (details.endDate.empty() && !details.endTime.empty() && end < start) {
            end = eventDate(nextDay(details.startDate, *calendar), endTime, *zone, *calendar);
        }
    }
    return ResolvedDateRange{start, std::max(end, start + kMinimumDuration), std::move(zone)};
}

}  // namespace plumcrest
