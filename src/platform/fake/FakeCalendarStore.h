#pragma once

#include "platform/CalendarStore.h"

#include <vector>

namespace plumcrest {

// A calendar whose user answers the access question with `promptAnswer`.
class FakeCalendarStore : public CalendarStore {
public:
    CalendarAccess status = CalendarAccess::notAsked;
    bool promptAnswer = true;
    std::optional<std::string> requestError;
    std::optional<std::string> saveError;
    std::optional<std::string> calendarName = std::string("Calendar");
    std::vector<CalendarChoice> choices;
    SavedEvent savedTo{SavedEvent::Place::calendarService, "Calendar", {}, std::nullopt};

    int requestCount = 0;
    int promptCount = 0;
    std::vector<CalendarEvent> saved;

    void requestAccess(AccessCompletion completion) override;
    CalendarAccess access() const override { return status; }
    std::optional<std::string> targetCalendarName() const override { return calendarName; }
    std::vector<CalendarChoice> calendars() const override { return choices; }
    SavedEvent save(const CalendarEvent& event) override;
};

}  // namespace plumcrest
