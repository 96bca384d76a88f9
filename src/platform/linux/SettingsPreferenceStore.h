#pragma once

#include "platform/PreferenceStore.h"

#include <QSettings>

namespace plumcrest {

// Preferences in an INI file under the XDG config folder ($XDG_CONFIG_HOME/plumcrest/plumcrest.ini).
// INI keeps no types, so each typed getter reads the stored text back by its own rule and treats
// a text it cannot read as absent.
class SettingsPreferenceStore : public PreferenceStore {
public:
    SettingsPreferenceStore();
    explicit SettingsPreferenceStore(const QString& fileName);

    std::optional<std::string> string(std::string_view key) const override;
    std::optional<std::int64_t> integer(std::string_view key) const override;
    bool boolean(std::string_view key) const override;

    void setString(std::string_view key, const std::string& value) override;
    void setInteger(std::string_view key, std::int64_t value) override;
    void setBoolean(std::string_view key, bool value) override;
    void remove(std::string_view key) override;

private:
    std::optional<QString> text(std::string_view key) const;
    void write(std::string_view key, const QVariant& value);

    mutable QSettings m_settings;
};

}  // namespace plumcrest
