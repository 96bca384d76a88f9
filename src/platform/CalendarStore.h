#pragma once

#include "platform/CalendarChoice.h"
#include "platform/SavedEvent.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plumcrest {

// A new event as handed to the store: a timed, single, non-recurring event.
struct CalendarEvent {
    std::optional<std::string> calendar;
    std::string title;
    std::string location;
    std::string notes;
    double startDate = 0;  // milliseconds since the Unix epoch
    double endDate = 0;
    std::string timeZone;  // IANA identifier
};

// Whether Plumcrest may add events to the user's calendar.
enum class CalendarAccess { notAsked, allowed, denied };

// The user's calendar, asked only to add events.
class CalendarStore {
public:
    // Called exactly once; `error` set when the request itself failed.
    using AccessCompletion = std::function<void(bool allowed, std::optional<std::string> error)>;

    virtual ~CalendarStore() = default;

    // Asks the user only while access was not asked for; otherwise answers at once. The
    // completion may run on another thread.
    virtual void requestAccess(AccessCompletion completion) = 0;
    virtual CalendarAccess access() const = 0;
    // The name of the calendar new events go to, when there is one.
    virtual std::optional<std::string> targetCalendarName() const = 0;
    // The calendars new events can go to, the default first. May block on the calendar
    // service: call it off the main thread.
    virtual std::vector<CalendarChoice> calendars() const = 0;
    // Saves and commits this one event and says where it went; throws PlatformFailure with the
    // store's description. May block like calendars().
    virtual SavedEvent save(const CalendarEvent& event) = 0;
};

}  // namespace plumcrest
