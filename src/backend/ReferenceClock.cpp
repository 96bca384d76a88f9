#include "backend/ReferenceClock.h"


#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <chrono>
#include <memory>
#include <stdexcept>

namespace plumcrest {

ReferenceClock ReferenceClock::system(std::function<std::string()> zoneId)
{
    return ReferenceClock{
        [] {
            return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count());
        },
        std::move(zoneId),
    };
}

std::string ReferenceClock::referenceDate() const
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale posix("en_US_POSIX");
    icu::SimpleDateFormat format(icu::UnicodeString(u"yyyy-MM-dd"), posix, status);
    auto* calendar = new icu::GregorianCalendar(posix, status);
    const auto id = zoneId();
    calendar->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)));
    format.adoptCalendar(calendar);
    if (U_FAILURE(status)) {
        throw std::runtime_error("The reference date could not be formatted.");
    }
    icu::UnicodeString text;
    format.format(nowMilliseconds(), text);
    std::string utf8;
    return text.toUTF8String(utf8);
}

}  // namespace plumcrest
