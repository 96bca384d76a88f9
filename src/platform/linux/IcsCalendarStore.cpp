#include "platform/linux/IcsCalendarStore.h"

#include "model/PlatformFailure.h"
#include "platform/linux/AtomicFile.h"
#include "platform/linux/CalendarFile.h"
#include "platform/linux/XdgDirectories.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace plumcrest {

namespace {

// Far more than years of anyone's events, and little enough to read and check in memory.
constexpr std::uintmax_t kLargestCalendarFile = std::uintmax_t{64} * 1024 * 1024;

}  // namespace

IcsCalendarStore::Paths IcsCalendarStore::defaultPaths()
{
    const std::filesystem::path folder = XdgDirectories::dataHome() / "plumcrest";
    return {folder / "calendar.ics", folder / "calendar-consent"};
}

IcsCalendarStore::IcsCalendarStore(ConsentPrompt prompt, Paths paths)
    : m_prompt(std::move(prompt))
    , m_paths(std::move(paths))
    , m_consent(m_paths.consentFile)
{
}

void IcsCalendarStore::requestAccess(AccessCompletion completion)
{
    const CalendarConsent::Answer answer = m_consent.answer();
    if (answer != CalendarConsent::Answer::notDetermined) {
        completion(answer == CalendarConsent::Answer::granted, std::nullopt);
        return;
    }
    CalendarConsent::Answer given = CalendarConsent::Answer::notDetermined;
    try {
        given = m_consent.ask(m_prompt);
    } catch (const PlatformFailure& failure) {
        completion(false, failure.description());
        return;
    }
    completion(given == CalendarConsent::Answer::granted, std::nullopt);
}

CalendarAccess IcsCalendarStore::access() const
{
    switch (m_consent.answer()) {
    case CalendarConsent::Answer::granted:
        return CalendarAccess::allowed;
    case CalendarConsent::Answer::denied:
        return CalendarAccess::denied;
    case CalendarConsent::Answer::notDetermined:
        break;
    }
    return CalendarAccess::notAsked;
}

std::optional<std::string> IcsCalendarStore::targetCalendarName() const
{
    return m_paths.calendarFile.filename().string();
}

std::vector<CalendarChoice> IcsCalendarStore::calendars() const
{
    const QString name = QCoreApplication::translate("IcsCalendarStore", "Calendar file (%1)")
                             .arg(QString::fromStdString(m_paths.calendarFile.filename().string()));
    return {CalendarChoice{kFileChoiceId, name.toStdString(), m_paths.calendarFile.string(), true}};
}

SavedEvent IcsCalendarStore::save(const CalendarEvent& event)
{
    m_consent.requireGranted();
    const std::string uid = CalendarFile::newEventUid();
    const double stampMillis = CalendarFile::nowMillis();
    AtomicFile(m_paths.calendarFile, kLargestCalendarFile).update([&](std::string_view current) {
        return CalendarFile::withEvent(current, event, uid, stampMillis, m_paths.calendarFile.string());
    });
    return {SavedEvent::Place::calendarFile, m_paths.calendarFile.filename().string(), m_paths.calendarFile.string(),
            std::nullopt};
}

}  // namespace plumcrest
