#pragma once

#include "model/ShortcutKey.h"
#include "platform/LoginItems.h"
#include "platform/PreferenceStore.h"
#include "state/Observable.h"
#include "state/ShortcutRegistrar.h"

#include <memory>
#include <optional>
#include <string>

namespace plumcrest {

// The user's two settings, launch at login and the shortcut letter, loaded from the preference
// store and written back on every change; plus whether the shortcut could be grabbed.
class AppSettingsStore : public ObservableObject {
    Q_OBJECT
public:
    struct Collaborators {
        std::shared_ptr<PreferenceStore> defaults;
        std::shared_ptr<LoginItems> loginItems;
        // Optional: without it the shortcut always counts as available.
        ShortcutRegistrar* hotKeys = nullptr;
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

    void setLaunchAtLogin(bool wished);
    void setShortcutKey(ShortcutKey key);

    // "Super+Shift+" and the letter in upper case, in the user's language.
    static std::string shortcutText(ShortcutKey key);
    std::string shortcutDisplayText() const { return shortcutText(m_shortcutKey); }

private:
    Observable<bool> m_launchAtLogin{this, "launchAtLogin", false};
    Observable<ShortcutKey> m_shortcutKey{this, "shortcutKey", ShortcutKey::defaultKey()};
    // The sentence shown when starting at login could not be changed, with the adapter's reason.
    static std::string launchAtLoginFailureText(const std::string& reason);

    Observable<std::optional<std::string>> m_launchAtLoginError{this, "launchAtLoginError", std::nullopt};
    Observable<bool> m_shortcutUnavailable{this, "shortcutUnavailable", false};

    std::shared_ptr<PreferenceStore> m_defaults;
    std::shared_ptr<LoginItems> m_loginItems;
};

}  // namespace plumcrest
