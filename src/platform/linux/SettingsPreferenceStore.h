#pragma once

#include "platform/PreferenceStore.h"

#include <QSettings>

namespace plumcrest {

// Preferences in two INI files: the user's choices under the XDG config folder
// ($XDG_CONFIG_HOME/plumcrest/plumcrest.ini), the install's state (AppPreferences::installState)
// under the XDG state folder ($XDG_STATE_HOME/plumcrest/state.ini). State that an earlier version
// kept among the choices is moved over once. INI keeps no types, so each typed getter reads the
// stored text back by its own rule and treats a text it cannot read as absent.
class SettingsPreferenceStore : public PreferenceStore {
public:
    struct Files {
        QString choices;
        QString state;
    };

    SettingsPreferenceStore();
    explicit SettingsPreferenceStore(const Files& files);

    static Files defaultFiles();

    std::optional<std::string> string(std::string_view key) const override;
    std::optional<std::int64_t> integer(std::string_view key) const override;
    bool boolean(std::string_view key) const override;

    void setString(std::string_view key, const std::string& value) override;
    void setInteger(std::string_view key, std::int64_t value) override;
    void setBoolean(std::string_view key, bool value) override;
    void remove(std::string_view key) override;
    // Under an exclusive lock on "state.ini.update-lock" beside the state file.
    void exclusively(const std::function<void()>& update) override;

private:
    QSettings& settingsFor(std::string_view key) const;
    std::optional<QString> text(std::string_view key) const;
    void write(std::string_view key, const QVariant& value);
    void moveStateFromChoices();

    mutable QSettings m_choices;
    mutable QSettings m_state;
    QString m_updateLock;
};

}  // namespace plumcrest
