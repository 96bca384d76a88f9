#pragma once

#include "services/AppServices.h"
#include "views/HelpDiagnosticsServices.h"

#include <memory>

namespace plumcrest {

// The help window's queries, from its own service object and what the session can do.
class AppHelpDiagnosticsServices : public HelpDiagnosticsServices {
public:
    AppHelpDiagnosticsServices(std::shared_ptr<AppServices> services, SessionCapabilities capabilities);

    SessionCapabilities sessionCapabilities() const override;
    std::string calendarPermissionStatusText() const override;
    QCoro::Task<bool> requestCalendarPermissionIfNeeded() override;
    void openKeyboardSettings() override;
    void askCalendarConsentAgain() override;
    std::optional<std::string> targetCalendarName() const override;
    std::string calendarFilePath() const override;

private:
    std::shared_ptr<AppServices> m_services;
    SessionCapabilities m_capabilities;
};

}  // namespace plumcrest
