#include "app/AppHelpDiagnosticsServices.h"

#include "platform/linux/IcsCalendarStore.h"

namespace plumcrest {

AppHelpDiagnosticsServices::AppHelpDiagnosticsServices(std::shared_ptr<AppServices> services)
    : m_services(std::move(services))
{
}

bool AppHelpDiagnosticsServices::accessibilityPermissionEnabled() const
{
    return m_services->accessibilityPermissionEnabled();
}

void AppHelpDiagnosticsServices::promptForAccessibilityPermission()
{
    m_services->promptForAccessibilityPermission();
}

std::string AppHelpDiagnosticsServices::calendarPermissionStatusText() const
{
    return m_services->calendarPermissionStatusText();
}

QCoro::Task<bool> AppHelpDiagnosticsServices::requestCalendarPermissionIfNeeded()
{
    return m_services->requestCalendarPermissionIfNeeded();
}

void AppHelpDiagnosticsServices::openAccessibilitySettings()
{
    m_services->openAccessibilitySettings();
}

void AppHelpDiagnosticsServices::openCalendarSettings()
{
    m_services->openCalendarSettings();
}

std::optional<std::string> AppHelpDiagnosticsServices::targetCalendarName() const
{
    return m_services->targetCalendarName();
}

std::string AppHelpDiagnosticsServices::calendarFilePath() const
{
    return IcsCalendarStore::defaultPaths().calendarFile.string();
}

}  // namespace plumcrest
