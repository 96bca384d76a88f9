#pragma once

#include "views/HelpDiagnosticsServices.h"

namespace plumcrest::testing {

// What the help window's diagnostics show, fixed, for pictures of it.
class StaticHelpServices : public HelpDiagnosticsServices {
public:
    SessionCapabilities sessionCapabilities() const override { return {}; }
    std::string calendarPermissionStatusText() const override { return "Not requested"; }
    QCoro::Task<bool> requestCalendarPermissionIfNeeded() override { co_return true; }
    void openKeyboardSettings() override {}
    void askCalendarConsentAgain() override {}
    std::optional<std::string> targetCalendarName() const override { return "Personal"; }
    std::string calendarFilePath() const override { return "/home/ana/.local/share/plumcrest/calendar.ics"; }
};

}  // namespace plumcrest::testing
