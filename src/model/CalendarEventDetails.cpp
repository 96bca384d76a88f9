#include "model/CalendarEventDetails.h"

#include "model/UnicodeText.h"

namespace plumcrest {

CalendarEventDetails CalendarEventDetails::blank(std::string currentTimeZone)
{
    CalendarEventDetails details;
    details.timeZone = std::move(currentTimeZone);
    return details;
}

bool operator==(const CalendarEventDetails& a, const CalendarEventDetails& b)
{
    return canonicallyEqual(a.title, b.title) && canonicallyEqual(a.description, b.description)
        && canonicallyEqual(a.location, b.location) && canonicallyEqual(a.startDate, b.startDate)
        && canonicallyEqual(a.endDate, b.endDate) && canonicallyEqual(a.startTime, b.startTime)
        && canonicallyEqual(a.endTime, b.endTime) && canonicallyEqual(a.timeZone, b.timeZone);
}

}  // namespace plumcrest
