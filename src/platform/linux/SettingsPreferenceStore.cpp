#include "platform/linux/SettingsPreferenceStore.h"

namespace plumcrest {

namespace {

QString keyText(std::string_view key)
{
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

SettingsPreferenceStore::SettingsPreferenceStore()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("plumcrest"), QStringLiteral("plumcrest"))
{
}

SettingsPreferenceStore::SettingsPreferenceStore(const QString& fileName)
    : m_settings(fileName, QSettings::IniFormat)
{
}

std::optional<QString> SettingsPreferenceStore::text(std::string_view key) const
{
    // Another process (the command line, a second window's store) may have written meanwhile.
    m_settings.sync();
    const QVariant value = m_settings.value(keyText(key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString();
}

std::optional<std::string> SettingsPreferenceStore::string(std::string_view key) const
{
    const auto value = text(key);
    return value ? std::optional<std::string>(value->toStdString()) : std::nullopt;
}

std::optional<std::int64_t> SettingsPreferenceStore::integer(std::string_view key) const
{
    const auto value = text(key);
    if (!value) {
        return std::nullopt;
    }
    bool ok = false;
    const qlonglong number = value->toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(number) : std::nullopt;
}

bool SettingsPreferenceStore::boolean(std::string_view key) const
{
    return text(key) == QStringLiteral("true");
}

void SettingsPreferenceStore::write(std::string_view key, const QVariant& value)
{
    m_settings.setValue(keyText(key), value);
    m_settings.sync();
}

void SettingsPreferenceStore::setString(std::string_view key, const std::string& value)
{
    write(key, QString::fromStdString(value));
}

void SettingsPreferenceStore::setInteger(std::string_view key, std::int64_t value)
{
    write(key, QString::number(value));
}

void SettingsPreferenceStore::setBoolean(std::string_view key, bool value)
{
    write(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void SettingsPreferenceStore::remove(std::string_view key)
{
    m_settings.remove(keyText(key));
    m_settings.sync();
}

}  // namespace plumcrest
