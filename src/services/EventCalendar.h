#pragma once

#include "model/CalendarDestinationLink.h"
#include "model/CalendarEventDetails.h"
#include "platform/SavedEvent.h"

#include <QCoroTask>

#include <optional>
#include <string>
#include <vector>

namespace plumcrest {

// The user's calendar as the panel and the help window use it: the event's destinations, the
// save, the consent and its state. Failures are thrown: AppError, PlatformFailure.
class EventCalendar {
public:
    virtual ~EventCalendar() = default;

    // The event's destinations; throws AppError::invalidDates() for dates that cannot be read.
    virtual std::vector<CalendarDestinationLink> calendarLinks(const CalendarEventDetails& details) = 0;
    // The name of the calendar a save goes to, once known.
    virtual std::optional<std::string> targetCalendarName() const = 0;
    virtual QCoro::Task<SavedEvent> saveToCalendar(CalendarEventDetails details) = 0;
    // Shows the day (yyyy-MM-dd) of an event that was saved.
    virtual void showSavedEvent(const std::string& isoDate, const SavedEvent& saved) = 0;
    // Asks for the consent where it was not given yet; true when saving is allowed.
    virtual QCoro::Task<bool> requestCalendarPermissionIfNeeded() = 0;
    // "Not requested", "Allowed" or "Denied", in English.
    virtual std::string calendarPermissionStatusText() const = 0;
};

}  // namespace plumcrest
