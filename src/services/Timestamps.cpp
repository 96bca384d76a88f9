#include "services/Timestamps.h"

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace plumcrest {

std::string formattedInstant(Instant instant, std::string_view pattern, const icu::TimeZone& zone)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale posix("en_US_POSIX");
    icu::SimpleDateFormat format(
        icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size()))), posix,
        status);
    format.adoptCalendar(new icu::GregorianCalendar(zone, posix, status));
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("ICU: date format: ") + u_errorName(status));
    }
    icu::UnicodeString text;
    format.format(static_cast<UDate>(instant.time_since_epoch().count()), text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

std::string utcCompactTimestamp(Instant instant)
{
    return formattedInstant(instant, "yyyyMMdd'T'HHmmss'Z'", *icu::TimeZone::getGMT());
}

std::string isoTimestamp(Instant instant, const icu::TimeZone& zone)
{
    return formattedInstant(instant, "yyyy-MM-dd'T'HH:mm:ssXXX", zone);
}

std::string localCompactTimestamp(Instant instant, const icu::TimeZone& zone)
{
    return formattedInstant(instant, "yyyyMMdd'T'HHmmss", zone);
}

}  // namespace plumcrest
