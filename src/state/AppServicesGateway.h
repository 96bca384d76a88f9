#pragma once

#include "services/AppServices.h"
#include "state/ViewModelServices.h"

#include <memory>

namespace plumcrest {

// The view model's services, answered by the application's AppServices.
class AppServicesGateway : public ViewModelServices {
public:
    explicit AppServicesGateway(std::shared_ptr<AppServices> services);

    QCoro::Task<std::string> ensureRegistered() override;
    QCoro::Task<std::string> captureSelectedText() override;
    QCoro::Task<TextConversionResponse> convertSelection(std::string text) override;
    std::vector<CalendarDestinationLink> calendarLinks(const CalendarEventDetails& details) override;
    std::optional<std::string> targetCalendarName() const override;
    QCoro::Task<SavedEvent> saveToCalendar(CalendarEventDetails details) override;
    void showSavedEvent(const std::string& isoDate, const SavedEvent& saved) override;
    QCoro::Task<void> openBugReport() override;

    void openCalendarLink(const CalendarDestinationLink& link) override;
    void askCalendarConsentAgain() override;
    void openURL(const std::string& url) override;

private:
    // Shared, so a task still waiting keeps the service it runs in.
    std::shared_ptr<AppServices> m_services;
};

}  // namespace plumcrest
