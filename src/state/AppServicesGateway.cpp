#include "state/AppServicesGateway.h"

namespace plumcrest {

AppServicesGateway::AppServicesGateway(std::shared_ptr<AppServices> services)
    : m_services(std::move(services))
{
}

QCoro::Task<std::string> AppServicesGateway::ensureRegistered()
{
    return m_services->ensureRegistered();
}

QCoro::Task<std::string> AppServicesGateway::captureSelectedText()
{
    return m_services->captureSelectedText();
}

QCoro::Task<TextConversionResponse> AppServicesGateway::convertSelection(std::string text)
{
    return m_services->convertSelection(std::move(text));
}

std::vector<CalendarDestinationLink> AppServicesGateway::calendarLinks(const CalendarEventDetails& details)
{
    return m_services->calendarLinks(details);
}

std::optional<std::string> AppServicesGateway::targetCalendarName() const
{
    return m_services->targetCalendarName();
}

QCoro::Task<SavedEvent> AppServicesGateway::saveToCalendar(CalendarEventDetails details)
{
    return m_services->saveToCalendar(std::move(details));
}

void AppServicesGateway::showSavedEvent(const std::string& isoDate, const SavedEvent& saved)
{
    m_services->showSavedEvent(isoDate, saved);
}

QCoro::Task<void> AppServicesGateway::openBugReport()
{
    return m_services->openBugReport();
}

void AppServicesGateway::openCalendarLink(const CalendarDestinationLink& link)
{
    m_services->openCalendarLink(link);
}

void AppServicesGateway::askCalendarConsentAgain()
{
    m_services->askCalendarConsentAgain();
}

void AppServicesGateway::openURL(const std::string& url)
{
    m_services->openURL(url);
}

}  // namespace plumcrest
