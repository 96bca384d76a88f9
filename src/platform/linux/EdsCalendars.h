#pragma once

#include "platform/CalendarChoice.h"
#include "platform/CalendarStore.h"
#include "platform/SavedEvent.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace plumcrest {

// The user's calendars in Evolution Data Server, which GNOME Calendar, Evolution and the shell's
// clock read: local ones and those of online accounts alike. Every call makes its own connection
// to the session's calendar services, blocks the calling thread and is cancelled after the
// timeout. Nothing here reads or changes other events. Failures throw PlatformFailure naming the
// calendar.
class EdsCalendars {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{15000};

    explicit EdsCalendars(std::chrono::milliseconds timeout = kDefaultTimeout);

    // Whether the session bus has the calendar services' source registry running; it is not
    // started for the question.
    static bool isRunning();

    // The enabled calendars, the default first and marked; with `writableOnly` only those that
    // take new events.
    std::vector<CalendarChoice> calendars(bool writableOnly) const;

    // Adds the event, its zone sent first, to calendar `id`; to the default calendar when `id`
    // is absent, or when it is gone, then with a notice saying so.
    SavedEvent save(const CalendarEvent& event, const std::optional<std::string>& id) const;

private:
    std::chrono::milliseconds m_timeout;
};

}  // namespace plumcrest
