#include "services/AppServices.h"

#include "model/AppLinkDestination.h"
#include "model/AppPreferences.h"
#include "model/PlatformFailure.h"

#include <QFuture>
#include <QPromise>

#include <QCoroFuture>

#include <boost/url/encode.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>

namespace plumcrest {

namespace {

constexpr const char* kPrivacyPane = "x-apple.systempreferences:com.apple.preference.security?";
constexpr const char* kSecurityPaneFile = "file:///System/Library/PreferencePanes/Security.prefPane";

struct AccessAnswer {
    bool granted = false;
    std::optional<std::string> error;
};

std::string encodedQueryComponent(std::string_view text)
{
    return boost::urls::encode(text, boost::urls::unreserved_chars);
}

}  // namespace

QCoro::Task<bool> AppServices::requestCalendarAccess()
{
    // The store may answer on any thread; the future hands the answer back to this one.
    auto promise = std::make_shared<QPromise<AccessAnswer>>();
    QFuture<AccessAnswer> answered = promise->future();
    promise->start();
    m_ports.eventStore->requestWriteOnlyAccessToEvents([promise](bool granted, std::optional<std::string> error) {
        promise->addResult(AccessAnswer{granted, std::move(error)});
        promise->finish();
    });
    const AccessAnswer answer = co_await answered;
    if (answer.error) {
        throw PlatformFailure(*answer.error);
    }
    co_return answer.granted;
}

QCoro::Task<bool> AppServices::requestCalendarPermissionIfNeeded()
{
    co_return co_await requestCalendarAccess();
}

std::string AppServices::calendarPermissionStatusText() const
{
    switch (m_ports.eventStore->authorizationStatusForEvents()) {
    case CalendarStore::notDetermined:
        return "Not requested";
    case CalendarStore::restricted:
        return "Restricted";
    case CalendarStore::denied:
        return "Denied";
    case CalendarStore::fullAccess:
        return "Full access";
    case CalendarStore::writeOnly:
        return "Write only";
    default:
        return "Unknown";
    }
}

void AppServices::openCalendarLink(const CalendarDestinationLink& link)
{
    if (link.url) {
        m_ports.workspace->open(*link.url);
    }
}

void AppServices::openSettings(std::initializer_list<const char*> anchors)
{
    for (const char* anchor : anchors) {
        if (m_ports.workspace->open(std::string(kPrivacyPane) + anchor)) {
            return;
        }
    }
    m_ports.workspace->open(kSecurityPaneFile);
}

void AppServices::openCalendarSettings()
{
    openSettings({"Privacy_Calendars", "Privacy_Calendar"});
}

void AppServices::openAccessibilitySettings()
{
    openSettings({"Privacy_Accessibility"});
}

void AppServices::openURL(const std::string& url)
{
    m_ports.workspace->open(url);
}

QCoro::Task<void> AppServices::openBugReport()
{
    const std::string key = co_await ensureRegistered();
    const std::string& page = AppLinkDestination::reportBugs();
    auto parsed = boost::urls::parse_uri(page);
    if (!parsed) {
        m_ports.workspace->open(page);
        co_return;
    }
    boost::urls::url address(*parsed);
    address.set_encoded_query("reason=bug&anonymized_key=" + encodedQueryComponent(key));
    m_ports.workspace->open(std::string(address.buffer()));
}

}  // namespace plumcrest
