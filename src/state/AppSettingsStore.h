#pragma once

#include "model/ShortcutKey.h"
#include "platform/CalendarChoice.h"
#include "platform/Autostart.h"
#include "platform/PreferenceStore.h"
#include "state/Observable.h"
#include "services/ShortcutRegistrar.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plumcrest {

// The user's settings, launch at login, the shortcut letter and the calendar events are saved
// to, loaded from the preference store and written back on every change; plus whether the
// shortcut could be grabbed and which calendars there are to choose from.
class AppSettingsStore : public ObservableObject {
    Q_OBJECT
public:
    struct Collaborators {
        std::shared_ptr<PreferenceStore> defaults;
        std::shared_ptr<Autostart> autostart;
        // Optional: without it the shortcut always counts as available.
        ShortcutRegistrar* shortcut = nullptr;
        // The calendars events can be saved to; optional: without it there is nothing to choose.
        std::function<QCoro::Task<std::vector<CalendarChoice>>()> listCalendars = nullptr;
    };

    explicit AppSettingsStore(Collaborators collaborators, QObject* parent = nullptr);

    // The process-wide store. makeShared builds it once, from the composition root; shared()
    // before that is a programming error.
    static AppSettingsStore& makeShared(Collaborators collaborators);
    static AppSettingsStore& shared();

    const Observable<bool>& launchAtLogin() const { return m_launchAtLogin; }
    const Observable<ShortcutKey>& shortcutKey() const { return m_shortcutKey; }
    const Observable<std::optional<std::string>>& launchAtLoginError() const { return m_launchAtLoginError; }
    const Observable<bool>& shortcutUnavailable() const { return m_shortcutUnavailable; }
    // The calendars found by the last refresh, and the id of the chosen one (absent: the default).
    const Observable<std::vector<CalendarChoice>>& calendarChoices() const { return m_calendarChoices; }
    const Observable<std::optional<std::string>>& calendarChoice() const { return m_calendarChoice; }

    void setLaunchAtLogin(bool wished);
    void setShortcutKey(ShortcutKey key);
    // Kept by the calendar's id, since names repeat across accounts.
    void setCalendarChoice(const std::string& id);
    // Starts listing the calendars again; a failed listing keeps the last list.
    void refreshCalendarChoices();

    // "Super+Shift+" and the letter in upper case, in the user's language.
    static std::string shortcutText(ShortcutKey key);
    std::string shortcutDisplayText() const { return shortcutText(m_shortcutKey); }

private:
    static QCoro::Task<> listCalendars(QPointer<AppSettingsStore> self);

    Observable<bool> m_launchAtLogin{this, "launchAtLogin", false};
    Observable<ShortcutKey> m_shortcutKey{this, "shortcutKey", ShortcutKey::defaultKey()};
    // The sentence shown when starting at login could not be changed, with the adapter's reason.
    static std::string launchAtLoginFailureText(const std::string& reason);

    Observable<std::optional<std::string>> m_launchAtLoginError{this, "launchAtLoginError", std::nullopt};
    Observable<bool> m_shortcutUnavailable{this, "shortcutUnavailable", false};
    Observable<std::vector<CalendarChoice>> m_calendarChoices{this, "calendarChoices", {}};
    Observable<std::optional<std::string>> m_calendarChoice{this, "calendarChoice", std::nullopt};

    std::shared_ptr<PreferenceStore> m_defaults;
    std::shared_ptr<Autostart> m_autostart;
    std::function<QCoro::Task<std::vector<CalendarChoice>>()> m_listCalendars;
};

}  // namespace plumcrest
