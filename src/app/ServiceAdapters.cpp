#include "app/ServiceAdapters.h"

namespace plumcrest {

AppViewModelServices::AppViewModelServices(std::shared_ptr<AppServices> services)
    : m_services(std::move(services))
{
}

QCoro::Task<std::string> AppViewModelServices::ensureRegistered()
{
    return m_services->ensureRegistered();
}

QCoro::Task<std::string> AppViewModelServices::captureSelectedText()
{
    return m_services->captureSelectedText();
}

QCoro::Task<TextConversionResponse> AppViewModelServices::convertSelection(std::string text)
{
    return m_services->convertSelection(std::move(text));
}

std::vector<CalendarDestinationLink> AppViewModelServices::calendarLinks(const CalendarEventDetails& details)
{
    return m_services->calendarLinks(details);
}

QCoro::Task<void> AppViewModelServices::saveToCalendar(CalendarEventDetails details)
{
    return m_services->saveToCalendar(std::move(details));
}

QCoro::Task<void> AppViewModelServices::openBugReport()
{
    return m_services->openBugReport();
}

void AppViewModelServices::openCalendarLink(const CalendarDestinationLink& link)
{
    m_services->openCalendarLink(link);
}

void AppViewModelServices::openCalendarSettings()
{
    m_services->openCalendarSettings();
}

void AppViewModelServices::openAccessibilitySettings()
{
    m_services->openAccessibilitySettings();
}

void AppViewModelServices::openURL(const std::string& url)
{
    m_services->openURL(url);
}

void AppViewModelServices::promptForAccessibilityPermission()
{
    m_services->promptForAccessibilityPermission();
}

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

HotKeyShortcutRegistrar::HotKeyShortcutRegistrar(GlobalHotKeyManager& manager, QObject* parent)
    : ShortcutRegistrar(parent)
    , m_manager(manager)
{
    connect(&m_manager, &GlobalHotKeyManager::registrationRefusedChanged, this,
            &ShortcutRegistrar::shortcutRefusedChanged);
}

void HotKeyShortcutRegistrar::registerShortcut(ShortcutKey key, std::function<void()> handler)
{
    m_manager.registerShortcut(key, std::move(handler));
}

bool HotKeyShortcutRegistrar::shortcutRefused() const
{
    return m_manager.lastRegistrationRefused();
}

}  // namespace plumcrest
