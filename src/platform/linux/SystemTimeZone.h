#pragma once

#include <string>

namespace plumcrest {

// The IANA identifier of the system's current zone, read afresh on every call (TZ, then
// /etc/localtime), so a zone changed while the app runs is seen. "Etc/UTC" when none can be told.
std::string systemTimeZoneId();

}  // namespace plumcrest
