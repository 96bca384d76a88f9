#pragma once

#include <QCoroTask>

#include <optional>
#include <string>

namespace plumcrest {

// The permission queries and settings openers the help window uses, as AppServices offers
// them. The calendar request throws when the request itself fails.
class HelpDiagnosticsServices {
public:
    virtual ~HelpDiagnosticsServices() = default;

    virtual bool accessibilityPermissionEnabled() const = 0;
    virtual void promptForAccessibilityPermission() = 0;
    virtual std::string calendarPermissionStatusText() const = 0;
    virtual QCoro::Task<bool> requestCalendarPermissionIfNeeded() = 0;
    // The name of the calendar new events go to, once known; the calendar file's path.
    virtual std::optional<std::string> targetCalendarName() const = 0;
    virtual std::string calendarFilePath() const = 0;
    virtual void openAccessibilitySettings() = 0;
    virtual void openCalendarSettings() = 0;
};

}  // namespace plumcrest
