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

// The user's calendar, asked only for write access to events.
class CalendarStore {
public:
    // Authorization statuses for events, by their numeric values.
    enum AuthorizationStatus : int { notDetermined = 0, restricted = 1, denied = 2, fullAccess = 3, writeOnly = 4 };

    // Called exactly once; `error` set when the request itself failed.
    using AccessCompletion = std::function<void(bool granted, std::optional<std::string> error)>;

    virtual ~CalendarStore() = default;

    // Asks the user only while the status is not determined; otherwise answers at once. The
    // completion may run on another thread.
    virtual void requestWriteOnlyAccessToEvents(AccessCompletion completion) = 0;
    virtual int authorizationStatusForEvents() const = 0;
    virtual std::optional<std::string> defaultCalendarForNewEvents() const = 0;
    // The calendars new events can go to, the default first. May block on the calendar
    // service: call it off the main thread.
    virtual std::vector<CalendarChoice> calendars() const = 0;
    // Saves and commits this one event and says where it went; throws PlatformFailure with the
    // store's description. May block like calendars().
    virtual SavedEvent save(const CalendarEvent& event) = 0;
};

}  // namespace plumcrest
