#pragma once

#include "services/AppServices.h"
#include "services/GlobalHotKeyManager.h"
#include "state/ShortcutRegistrar.h"
#include "state/ViewModelServices.h"
#include "views/HelpDiagnosticsServices.h"

#include <memory>

namespace plumcrest {

// The view model's services, as the service object offers them.
class AppViewModelServices : public ViewModelServices {
public:
    explicit AppViewModelServices(std::shared_ptr<AppServices> services);

    QCoro::Task<std::string> ensureRegistered() override;
    QCoro::Task<std::string> captureSelectedText() override;
    QCoro::Task<TextConversionResponse> convertSelection(std::string text) override;
    std::vector<CalendarDestinationLink> calendarLinks(const CalendarEventDetails& details) override;
    QCoro::Task<void> saveToCalendar(CalendarEventDetails details) override;
    QCoro::Task<void> openBugReport() override;

    void openCalendarLink(const CalendarDestinationLink& link) override;
    void openCalendarSettings() override;
    void openAccessibilitySettings() override;
    void openURL(const std::string& url) override;
    void promptForAccessibilityPermission() override;

private:
    std::shared_ptr<AppServices> m_services;
};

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

private:
    std::shared_ptr<AppServices> m_services;
};

// The state layer's view of the process-wide hot-key manager.
class HotKeyShortcutRegistrar : public ShortcutRegistrar {
    Q_OBJECT

public:
    explicit HotKeyShortcutRegistrar(GlobalHotKeyManager& manager, QObject* parent = nullptr);

    void registerShortcut(ShortcutKey key, std::function<void()> handler) override;
    bool shortcutRefused() const override;

private:
    GlobalHotKeyManager& m_manager;
};

}  // namespace plumcrest
