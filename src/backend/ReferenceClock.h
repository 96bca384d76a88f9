#pragma once

#include <functional>
#include <string>

namespace plumcrest {

// The instant and zone a conversion request is made in; tests pin both.
struct ReferenceClock {
    std::function<double()> nowMilliseconds;  // since the Unix epoch
    std::function<std::string()> zoneId;

    // The system's clock, in the zone the caller reads for each request.
    static ReferenceClock system(std::function<std::string()> zoneId);

    // The local day of now() in zoneId(), "yyyy-MM-dd" in ASCII digits on the Gregorian
    // calendar, whatever the user's locale.
    std::string referenceDate() const;
};

}  // namespace plumcrest
