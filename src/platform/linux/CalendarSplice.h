#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plumcrest {

// Calendar text changed by whole lines, every byte outside the change kept as it was: the
// calendar may hold components and properties that no library here understands, written by
// other applications.
class CalendarSplice {
public:
    // `calendar` with `components` (lines ending in CRLF) inserted just before its final
    // END:VCALENDAR line, their line ends the LF alone when the calendar's lines end so.
    // Nothing when the last line that is not blank is not END:VCALENDAR.
    static std::optional<std::string> inserted(std::string_view calendar, std::string_view components);

    // `calendar` without the lines of every component directly inside it whose UID is `uid`,
    // from its BEGIN line to its END line, nested components and folded lines included.
    static std::string removed(std::string_view calendar, std::string_view uid);
};

}  // namespace plumcrest
