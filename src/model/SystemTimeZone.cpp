#include "model/SystemTimeZone.h"

#include <unicode/timezone.h>
#include <unicode/ucal.h>

#include <memory>

namespace plumcrest {

std::string systemTimeZoneId()
{
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    if (!zone || zone->getID(id) == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) {
        return "UTC";
    }
    std::string text;
    return id.toUTF8String(text);
}

}  // namespace plumcrest
