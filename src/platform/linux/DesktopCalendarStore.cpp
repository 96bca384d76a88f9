#include "platform/linux/DesktopCalendarStore.h"

#include "platform/linux/CalendarConsent.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>

namespace plumcrest {

DesktopCalendarStore::DesktopCalendarStore(ConsentPrompt prompt, Choice chosen, std::optional<EdsCalendars> eds,
                                           IcsCalendarStore::Paths paths)
    // Not movable (the mutex), so `this` stays the object the file's question asks about.
    : m_file([this, prompt = std::move(prompt)] { return prompt(consentTarget()); }, std::move(paths))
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
    if (const auto picked = target(choices)) {
        rememberTarget(picked->id == kFileChoiceId ? *m_file.targetCalendarName() : picked->name);
    }
    return choices;
}

std::optional<CalendarChoice> DesktopCalendarStore::target(const std::vector<CalendarChoice>& choices) const
{
    const std::optional<std::string> chosen = m_chosen();
    auto picked = std::find_if(choices.begin(), choices.end(), [&](const auto& c) { return chosen && c.id == *chosen; });
    if (picked == choices.end()) {
        picked = std::find_if(choices.begin(), choices.end(), [](const auto& c) { return c.isDefault; });
    }
    if (picked == choices.end()) {
        return std::nullopt;
    }
    return *picked;
}

ConsentTarget DesktopCalendarStore::consentTarget() const
{
    const ConsentTarget file{ConsentTarget::Kind::calendarFile, m_file.calendarFile().string()};
    const std::optional<std::string> chosen = m_chosen();
    if (!m_eds || (chosen && *chosen == kFileChoiceId)) {
        return file;
    }
    const auto picked = target(calendars());
    if (!picked || picked->id == kFileChoiceId) {
        return file;
    }
    return {ConsentTarget::Kind::serviceCalendar, picked->name};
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
