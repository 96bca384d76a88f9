#include "app/AppHelpDiagnosticsServices.h"

#include "platform/linux/IcsCalendarStore.h"

namespace plumcrest {

AppHelpDiagnosticsServices::AppHelpDiagnosticsServices(std::shared_ptr<AppServices> services,
                                                       SessionCapabilities capabilities)
    : m_services(std::move(services))
    , m_capabilities(capabilities)
{
}

SessionCapabilities AppHelpDiagnosticsServices::sessionCapabilities() const
{
    return m_capabilities;
}

std::string AppHelpDiagnosticsServices::calendarPermissionStatusText() const
{
    return m_services->calendarPermissionStatusText();
}

QCoro::Task<bool> AppHelpDiagnosticsServices::requestCalendarPermissionIfNeeded()
{
    return m_services->requestCalendarPermissionIfNeeded();
}

void AppHelpDiagnosticsServices::openKeyboardSettings()
{
    m_services->openKeyboardSettings();
}

void AppHelpDiagnosticsServices::askCalendarConsentAgain()
{
    m_services->askCalendarConsentAgain();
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
