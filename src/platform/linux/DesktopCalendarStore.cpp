#include "platform/linux/DesktopCalendarStore.h"

#include "platform/linux/CalendarConsent.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>

namespace plumcrest {

DesktopCalendarStore::DesktopCalendarStore(IcsCalendarStore::ConsentPrompt prompt, Choice chosen,
                                           std::optional<EdsCalendars> eds, IcsCalendarStore::Paths paths)
    : m_file(std::move(prompt), std::move(paths))
    , m_chosen(std::move(chosen))
    , m_eds(std::move(eds))
{
    if (!m_eds) {
        m_targetName = m_file.targetCalendarName();
    }
}

void DesktopCalendarStore::requestAccess(AccessCompletion completion)
{
    m_file.requestAccess(std::move(completion));
}

CalendarAccess DesktopCalendarStore::access() const
{
    return m_file.access();
}

std::optional<std::string> DesktopCalendarStore::targetCalendarName() const
{
    const std::lock_guard lock(m_mutex);
    return m_targetName;
}

void DesktopCalendarStore::rememberTarget(std::string name) const
{
    const std::lock_guard lock(m_mutex);
    m_targetName = std::move(name);
}

std::vector<CalendarChoice> DesktopCalendarStore::calendars() const
{
    return choices(true);
}

std::vector<CalendarChoice> DesktopCalendarStore::allCalendars() const
{
    return choices(false);
}

std::vector<CalendarChoice> DesktopCalendarStore::choices(bool writableOnly) const
{
    std::vector<CalendarChoice> choices = m_eds ? m_eds->calendars(writableOnly) : std::vector<CalendarChoice>{};
    const bool serviceHasDefault = !choices.empty();
    for (CalendarChoice file : m_file.calendars()) {
        file.isDefault = !serviceHasDefault;
        choices.push_back(std::move(file));
    }
    // The chosen calendar while it is listed, else the default, as a save would pick.
    const std::optional<std::string> chosen = m_chosen();
    auto target = std::find_if(choices.begin(), choices.end(), [&](const auto& c) { return chosen && c.id == *chosen; });
    if (target == choices.end()) {
        target = std::find_if(choices.begin(), choices.end(), [](const auto& c) { return c.isDefault; });
    }
    if (target != choices.end()) {
        rememberTarget(target->id == kFileChoiceId ? *m_file.targetCalendarName() : target->name);
    }
    return choices;
}

SavedEvent DesktopCalendarStore::save(const CalendarEvent& event)
{
    const std::optional<std::string> chosen = m_chosen();
    const bool toFile = !m_eds || (chosen && *chosen == kFileChoiceId);
    SavedEvent saved;
    if (toFile) {
        saved = m_file.save(event);
        if (chosen && *chosen != kFileChoiceId) {
            saved.notice = QCoreApplication::translate(
                               "DesktopCalendarStore",
                               "The calendar chosen in Settings is not available; the event was saved to %1.")
                               .arg(QString::fromStdString(saved.file))
                               .toStdString();
        }
    } else {
        CalendarConsent(m_file.consentFile()).requireGranted();
        saved = m_eds->save(event, chosen);
    }
    rememberTarget(saved.calendarName);
    return saved;
}

}  // namespace plumcrest
