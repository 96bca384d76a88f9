#include "platform/linux/SystemTimeZone.h"

#include <unicode/timezone.h>
#include <unicode/ucal.h>

#include <memory>

namespace plumcrest {

std::string systemTimeZoneId()
{
    const std::unique_ptr<icu::TimeZone> host(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    host->getID(id);
    icu::UnicodeString canonical;
    UBool isSystemId = false;
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone::getCanonicalID(id, canonical, isSystemId, status);
    // An empty or misspelt TZ comes back as a made-up zone at offset zero; the C library reads
    // it as UTC too, and UTC is a name every provider and the backend understand.
    if (U_FAILURE(status) || !isSystemId || canonical == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) {
        return "Etc/UTC";
    }
    std::string text;
    return id.toUTF8String(text);
}

}  // namespace plumcrest
