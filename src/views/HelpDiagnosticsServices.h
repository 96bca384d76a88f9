#pragma once

#include "platform/SessionCapabilities.h"

#include <QCoroTask>

#include <optional>
#include <string>

namespace plumcrest {

// What the help window asks about the session and the calendar, and the settings it opens, as
// AppServices offers them. The calendar request throws when the request itself fails.
class HelpDiagnosticsServices {
public:
    virtual ~HelpDiagnosticsServices() = default;

    virtual SessionCapabilities sessionCapabilities() const = 0;
    virtual std::string calendarPermissionStatusText() const = 0;
    virtual QCoro::Task<bool> requestCalendarPermissionIfNeeded() = 0;
    // The name of the calendar new events go to, once known; the calendar file's path.
    virtual std::optional<std::string> targetCalendarName() const = 0;
    virtual std::string calendarFilePath() const = 0;
    virtual void openKeyboardSettings() = 0;
    virtual void askCalendarConsentAgain() = 0;
};

}  // namespace plumcrest
