#include "state/AppSettingsStore.h"

#include "model/AppPreferences.h"

#include <QtGlobal>

namespace plumcrest {

namespace {

AppSettingsStore* sharedStore = nullptr;

}  // namespace

AppSettingsStore::AppSettingsStore(Collaborators collaborators, QObject* parent)
    : ObservableObject(parent)
    , m_defaults(std::move(collaborators.defaults))
    , m_autostart(std::move(collaborators.autostart))
    , m_listCalendars(std::move(collaborators.listCalendars))
{
    m_launchAtLoginError = std::nullopt;
    const auto stored = m_defaults->string(AppPreferences::shortcutKey);
    m_shortcutKey = (stored ? ShortcutKey::fromRawValue(*stored) : std::nullopt).value_or(ShortcutKey::defaultKey());
    m_launchAtLogin = m_defaults->boolean(AppPreferences::launchAtLogin);
    m_calendarChoice = m_defaults->string(AppPreferences::calendarTarget);

    if (collaborators.shortcut) {
        m_shortcutUnavailable = collaborators.shortcut->shortcutRefused();
        connect(collaborators.shortcut, &ShortcutRegistrar::shortcutRefusedChanged, this,
                [this](bool refused) { m_shortcutUnavailable = refused; });
    }
}

AppSettingsStore& AppSettingsStore::makeShared(Collaborators collaborators)
{
    Q_ASSERT(!sharedStore);
    // Never destroyed: views may read it until the process ends.
    sharedStore = new AppSettingsStore(std::move(collaborators));
    return *sharedStore;
}

AppSettingsStore& AppSettingsStore::shared()
{
    if (!sharedStore) {
        qFatal("AppSettingsStore::shared() before makeShared()");
    }
    return *sharedStore;
}

void AppSettingsStore::setLaunchAtLogin(bool wished)
{
    m_launchAtLoginError = std::nullopt;
    const auto failure = wished ? m_autostart->enable() : m_autostart->disable();
    if (!failure) {
        m_launchAtLogin = wished;
        m_defaults->setBoolean(AppPreferences::launchAtLogin, wished);
        return;
    }
    m_launchAtLogin = m_defaults->boolean(AppPreferences::launchAtLogin);
    m_launchAtLoginError = launchAtLoginFailureText(*failure);
}

std::string AppSettingsStore::launchAtLoginFailureText(const std::string& reason)
{
    return tr("Starting at login could not be changed: %1").arg(QString::fromStdString(reason)).toStdString();
}

void AppSettingsStore::setShortcutKey(ShortcutKey key)
{
    m_shortcutKey = key;
    m_defaults->setString(AppPreferences::shortcutKey, key.rawValue());
}

void AppSettingsStore::setCalendarChoice(const std::string& id)
{
    m_calendarChoice = id;
    m_defaults->setString(AppPreferences::calendarTarget, id);
}

void AppSettingsStore::refreshCalendarChoices()
{
    if (m_listCalendars) {
        static_cast<void>(listCalendars(QPointer<AppSettingsStore>(this)));
    }
}

QCoro::Task<> AppSettingsStore::listCalendars(QPointer<AppSettingsStore> self)
{
    std::vector<CalendarChoice> choices;
    try {
        choices = co_await self->m_listCalendars();
    } catch (...) {
        // The calendar service did not answer: the last list stays, the saved choice too.
        co_return;
    }
    if (self) {
        self->m_calendarChoices = std::move(choices);
    }
}

std::string AppSettingsStore::shortcutText(ShortcutKey key)
{
    return tr("Super+Shift+%1").arg(QString::fromStdString(key.displayName())).toStdString();
}

}  // namespace plumcrest
