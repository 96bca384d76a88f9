#pragma once

#include "platform/CalendarChoice.h"
#include "platform/CalendarStore.h"
#include "platform/Workspace.h"
#include "services/EventCalendar.h"
#include "services/EventDateResolution.h"

#include <memory>

namespace plumcrest {

// The calendar events are saved to, through the calendar store: its calendars, the save with
// its consent, and the dates and web links of an event. Saving and listing run off the main
// thread, since the calendar service may take its time; the tasks resume on the main thread.
class CalendarService : public EventCalendar {
public:
    struct Ports {
        std::shared_ptr<CalendarStore> calendar;
        // Shows a saved event's day.
        std::shared_ptr<Workspace> workspace;
        // The zone an event without a usable zone of its own is read in.
        CurrentTimeZone currentTimeZone;
    };

    explicit CalendarService(Ports ports);

    // Both throw AppError::invalidDates().
    ResolvedDateRange resolvedDateRange(const CalendarEventDetails& details) const;
    std::vector<CalendarDestinationLink> calendarLinks(const CalendarEventDetails& details) override;

    QCoro::Task<SavedEvent> saveToCalendar(CalendarEventDetails details) override;
    QCoro::Task<std::vector<CalendarChoice>> calendars();
    void showSavedEvent(const std::string& isoDate, const SavedEvent& saved) override;
    QCoro::Task<bool> requestCalendarPermissionIfNeeded() override;
    std::string calendarPermissionStatusText() const override;
    std::optional<std::string> targetCalendarName() const override;

private:
    QCoro::Task<bool> requestCalendarAccess();

    Ports m_ports;
};

}  // namespace plumcrest
