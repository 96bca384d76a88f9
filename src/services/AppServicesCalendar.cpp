#include "services/AppServices.h"

#include "model/AppError.h"
#include "model/AppLinkDestination.h"
#include "model/PlatformFailure.h"
#include "model/UserText.h"
#include "services/CalendarLinks.h"
#include "services/OffMainThread.h"

#include <QFuture>
#include <QPromise>

#include <QCoroFuture>


namespace plumcrest {

namespace {

struct AccessAnswer {
    bool granted = false;
    std::optional<std::string> error;
};

double millisecondsSinceEpoch(Instant instant)
{
    return static_cast<double>(instant.time_since_epoch().count());
}

}  // namespace

QCoro::Task<bool> AppServices::requestCalendarAccess()
{
    // The store may answer on any thread; the future hands the answer back to this one.
    auto promise = std::make_shared<QPromise<AccessAnswer>>();
    QFuture<AccessAnswer> answered = promise->future();
    promise->start();
    m_ports.calendar->requestAccess([promise](bool granted, std::optional<std::string> error) {
        promise->addResult(AccessAnswer{granted, std::move(error)});
        promise->finish();
    });
    const AccessAnswer answer = co_await answered;
    if (answer.error) {
        throw PlatformFailure(*answer.error);
    }
    co_return answer.granted;
}

ResolvedDateRange AppServices::resolvedDateRange(const CalendarEventDetails& details) const
{
    return plumcrest::resolvedDateRange(details, m_ports.currentTimeZone);
}

std::vector<CalendarDestinationLink> AppServices::calendarLinks(const CalendarEventDetails& details) const
{
    return plumcrest::calendarLinks(details, m_ports.currentTimeZone);
}

QCoro::Task<SavedEvent> AppServices::saveToCalendar(CalendarEventDetails details)
{
    if (!co_await requestCalendarAccess()) {
        throw AppError::calendarPermissionDenied();
    }
    // Resolved only once access is granted, so a refusal is reported even for unusable dates.
    const ResolvedDateRange range = resolvedDateRange(details);
    CalendarEvent event;
    event.calendar = m_ports.calendar->targetCalendarName();
    event.title = details.title;
    event.location = details.location;
    event.notes = details.description;
    event.startDate = millisecondsSinceEpoch(range.startDate);
    event.endDate = millisecondsSinceEpoch(range.endDate);
    event.timeZone = range.timeZoneId();
    // Named rather than a temporary of the co_await expression, which g++ 12 destroys twice.
    std::function<SavedEvent()> save = [store = m_ports.calendar, event] { return store->save(event); };
    co_return co_await offMainThread(std::move(save));
}

QCoro::Task<std::vector<CalendarChoice>> AppServices::calendars()
{
    std::function<std::vector<CalendarChoice>()> list = [store = m_ports.calendar] { return store->calendars(); };
    co_return co_await offMainThread(std::move(list));
}

std::optional<std::string> AppServices::targetCalendarName() const
{
    return m_ports.calendar->targetCalendarName();
}

void AppServices::showSavedEvent(const std::string& isoDate, const SavedEvent& saved)
{
    m_ports.workspace->showCalendarDay(isoDate, saved);
}

QCoro::Task<bool> AppServices::requestCalendarPermissionIfNeeded()
{
    co_return co_await requestCalendarAccess();
}

std::string AppServices::calendarPermissionStatusText() const
{
    switch (m_ports.calendar->access()) {
    case CalendarAccess::notAsked:
        return PLUMCREST_TEXT("plumcrest::UserText", "Not requested");
    case CalendarAccess::allowed:
        return PLUMCREST_TEXT("plumcrest::UserText", "Allowed");
    case CalendarAccess::denied:
        return PLUMCREST_TEXT("plumcrest::UserText", "Denied");
    }
    return PLUMCREST_TEXT("plumcrest::UserText", "Unknown");
}

void AppServices::openCalendarLink(const CalendarDestinationLink& link)
{
    if (link.url) {
        m_ports.workspace->open(*link.url);
    }
}

void AppServices::openSettings(SettingsOpener::Page page)
{
    if (m_ports.settingsOpener) {
        m_ports.settingsOpener->open(page);
    }
}

void AppServices::askCalendarConsentAgain()
{
    openSettings(SettingsOpener::Page::calendarAccess);
}

// Nothing on this desktop grants the reading of a selection; what a user who cannot capture can
// do is bind a key of the desktop to "plumcrest capture".
void AppServices::openKeyboardSettings()
{
    openSettings(SettingsOpener::Page::keyboardShortcuts);
}

void AppServices::openURL(const std::string& url)
{
    m_ports.workspace->open(url);
}

QCoro::Task<void> AppServices::openBugReport()
{
    const std::string key = co_await ensureRegistered();
    const std::string& page = AppLinkDestination::reportBugs();
    const auto address = urlWithQuery(page, {{"reason", "bug"}, {"anonymized_key", key}});
    m_ports.workspace->open(address.value_or(page));
}

}  // namespace plumcrest
