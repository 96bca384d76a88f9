#include "extraction/ZoneShift.h"

#include <memory>
#include <optional>
#include <string>

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "extraction/CivilDate.h"

namespace plumcrest::extraction {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// The zone's offset from UTC in minutes, at `minutes` past midnight UTC of the day.
std::optional<int> offsetMinutes(std::string_view zoneId, const CivilDate& day, int minutes)
{
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(
        icu::UnicodeString::fromUTF8(icu::StringPiece(zoneId.data(), static_cast<int32_t>(zoneId.size())))));
    if (!zone || *zone == icu::TimeZone::getUnknown()) {
        return std::nullopt;
    }
    const UDate at = (static_cast<double>(day.dayNumber()) * kMinutesPerDay + minutes) * 60.0 * 1000.0;
    int32_t raw = 0;
    int32_t daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone->getOffset(at, false, raw, daylight, status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return (raw + daylight) / (60 * 1000);
}

std::optional<int> clockMinutes(const std::string& clock)
{
    if (clock.size() != 5 || clock[2] != ':') {
        return std::nullopt;
    }
    return std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2));
}

}  // namespace

void shiftEndToZone(ResolvedSpan& span, std::string_view endZone, std::string_view eventZone)
{
    const auto day = CivilDate::parse(span.endDate);
    const auto clock = clockMinutes(span.endTime);
    if (!day || !clock || endZone == eventZone) {
        return;
    }
    const auto from = offsetMinutes(endZone, *day, *clock);
    const auto to = offsetMinutes(eventZone, *day, *clock);
    if (!from || !to) {
        return;
    }
    int minutes = *clock + *to - *from;
    CivilDate shifted = *day;
    if (minutes < 0) {
        minutes += kMinutesPerDay;
        shifted = shifted.plusDays(-1);
    } else if (minutes >= kMinutesPerDay) {
        minutes -= kMinutesPerDay;
        shifted = shifted.plusDays(1);
    }
    span.endDate = shifted.toString();
    span.endTime = clockText(minutes);
}

}  // namespace plumcrest::extraction
