#pragma once

#include "platform/CalendarStore.h"

#include <vector>

namespace plumcrest {

// A calendar whose user answers the access prompt with `promptAnswer`.
class FakeCalendarStore : public CalendarStore {
public:
    int status = notDetermined;
    bool promptAnswer = true;
    std::optional<std::string> requestError;
    std::optional<std::string> saveError;
    std::optional<std::string> defaultCalendar = std::string("Calendar");
    std::vector<CalendarChoice> choices;
    SavedEvent savedTo{SavedEvent::Place::calendarService, "Calendar", {}, std::nullopt};

    int requestCount = 0;
    int promptCount = 0;
    std::vector<CalendarEvent> saved;

    void requestWriteOnlyAccessToEvents(AccessCompletion completion) override;
    int authorizationStatusForEvents() const override { return status; }
    std::optional<std::string> defaultCalendarForNewEvents() const override { return defaultCalendar; }
    std::vector<CalendarChoice> calendars() const override { return choices; }
    SavedEvent save(const CalendarEvent& event) override;
};

}  // namespace plumcrest
