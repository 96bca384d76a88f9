#pragma once

#include "services/AppServices.h"
#include "views/HelpDiagnosticsServices.h"

#include <memory>

namespace plumcrest {

// The help window's permission queries, from its own service object.
class AppHelpDiagnosticsServices : public HelpDiagnosticsServices {
public:
    explicit AppHelpDiagnosticsServices(std::shared_ptr<AppServices> services);

    bool accessibilityPermissionEnabled() const override;
    void promptForAccessibilityPermission() override;
    std::string calendarPermissionStatusText() const override;
    QCoro::Task<bool> requestCalendarPermissionIfNeeded() override;
    void openAccessibilitySettings() override;
    void openCalendarSettings() override;
    std::optional<std::string> targetCalendarName() const override;
    std::string calendarFilePath() const override;

private:
    std::shared_ptr<AppServices> m_services;
};

}  // namespace plumcrest
