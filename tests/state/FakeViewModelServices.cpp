#include "FakeViewModelServices.h"

#include "model/AppError.h"

#include <QCoroSignal>

#include <stdexcept>

namespace plumcrest::testing {

namespace {

template <class T>
QCoro::Task<T> play(std::deque<Scripted<T>>& queue, const char* operation)
{
    if (queue.empty()) {
        throw std::logic_error(std::string("FakeViewModelServices: no answer queued for ") + operation);
    }
    Scripted<T> next = std::move(queue.front());
    queue.pop_front();
    if (next.gate && !next.gate->isOpen()) {
        const std::shared_ptr<Gate> gate = next.gate;
        co_await qCoro(gate.get(), &Gate::opened);
    }
    if (const auto* error = std::get_if<std::exception_ptr>(&next.outcome)) {
        std::rethrow_exception(*error);
    }
    co_return std::get<T>(std::move(next.outcome));
}

}  // namespace

FakeViewModelServices::FakeViewModelServices()
    : links(&FakeViewModelServices::fourDestinations)
{
}

std::vector<CalendarDestinationLink> FakeViewModelServices::fourDestinations(const CalendarEventDetails& details)
{
    if (details.startDate.empty()) {
        throw AppError::invalidDates();
    }
    using Kind = CalendarDestinationLink::DestinationKind;
    return {{"local", "Calendar", "Save to this computer's calendar", std::nullopt, Kind::localCalendar},
            {"google", "Google Calendar", details.title, "https://calendar.test/google?" + details.startDate, Kind::browser},
            {"outlook", "Outlook", details.title, "https://calendar.test/outlook?" + details.startDate, Kind::browser},
            {"yahoo", "Yahoo Calendar", details.title, "https://calendar.test/yahoo?" + details.startDate, Kind::browser}};
}

QCoro::Task<std::string> FakeViewModelServices::ensureRegistered()
{
    log("ensureRegistered");
    return play(registrations, "ensureRegistered");
}

QCoro::Task<std::string> FakeViewModelServices::captureSelectedText()
{
    log("captureSelectedText");
    return play(captures, "captureSelectedText");
}

QCoro::Task<TextConversionResponse> FakeViewModelServices::convertSelection(std::string text)
{
    log("convertSelection");
    convertedTexts.push_back(text);
    return play(conversions, "convertSelection");
}

std::vector<CalendarDestinationLink> FakeViewModelServices::calendarLinks(const CalendarEventDetails& details)
{
    linkRequests.push_back(details);
    return links(details);
}

std::optional<std::string> FakeViewModelServices::targetCalendarName() const
{
    return targetCalendar;
}

QCoro::Task<SavedEvent> FakeViewModelServices::saveToCalendar(CalendarEventDetails details)
{
    log("saveToCalendar");
    savedDetails.push_back(details);
    co_return co_await play(saves, "saveToCalendar");
}

QCoro::Task<void> FakeViewModelServices::openBugReport()
{
    log("openBugReport");
    co_await play(bugReports, "openBugReport");
}

void FakeViewModelServices::openCalendarLink(const CalendarDestinationLink& link)
{
    forwarded.push_back("openCalendarLink " + link.id);
}

void FakeViewModelServices::askCalendarConsentAgain()
{
    forwarded.push_back("askCalendarConsentAgain");
}

void FakeViewModelServices::showSavedEvent(const std::string& isoDate, const SavedEvent& saved)
{
    forwarded.push_back("showSavedEvent " + isoDate + " " + saved.calendarName);
}

void FakeViewModelServices::openURL(const std::string& url)
{
    forwarded.push_back("openURL " + url);
}

}  // namespace plumcrest::testing
