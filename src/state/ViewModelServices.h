#pragma once

#include "model/CalendarDestinationLink.h"
#include "model/CalendarEventDetails.h"
#include "platform/SavedEvent.h"
#include "protocol/WireMessages.h"

#include <QCoroTask>

#include <optional>
#include <string>
#include <vector>

namespace plumcrest {

// The service operations the view model sequences, as AppServices offers them. Failures are
// thrown (AppError, PlatformFailure or any other exception); the openers report nothing.
class ViewModelServices {
public:
    virtual ~ViewModelServices() = default;

    virtual QCoro::Task<std::string> ensureRegistered() = 0;
    virtual QCoro::Task<std::string> captureSelectedText() = 0;
    virtual QCoro::Task<TextConversionResponse> convertSelection(std::string text) = 0;
    virtual std::vector<CalendarDestinationLink> calendarLinks(const CalendarEventDetails& details) = 0;
    // The name of the calendar a save goes to, once known.
    virtual std::optional<std::string> targetCalendarName() const = 0;
    virtual QCoro::Task<SavedEvent> saveToCalendar(CalendarEventDetails details) = 0;
    virtual QCoro::Task<void> openBugReport() = 0;

    virtual void openCalendarLink(const CalendarDestinationLink& link) = 0;
    virtual void askCalendarConsentAgain() = 0;
    virtual void openURL(const std::string& url) = 0;
    virtual void showSavedEvent(const std::string& isoDate, const SavedEvent& saved) = 0;
};

}  // namespace plumcrest
