#pragma once

#include <libical/ical.h>

#include <memory>
#include <string>

namespace plumcrest {

// Owning handles for libical's objects.
struct IcalComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using IcalComponentPtr = std::unique_ptr<icalcomponent, IcalComponentFree>;

struct IcalTimeZoneFree {
    void operator()(icaltimezone* zone) const { icaltimezone_free(zone, 1); }
};
using IcalTimeZonePtr = std::unique_ptr<icaltimezone, IcalTimeZoneFree>;

// The component as iCalendar text: CRLF line ends, folded at 75 octets.
inline std::string icalText(icalcomponent* component)
{
    char* text = icalcomponent_as_ical_string_r(component);
    std::string copy = text != nullptr ? text : "";
    icalmemory_free_buffer(text);
    return copy;
}

}  // namespace plumcrest
