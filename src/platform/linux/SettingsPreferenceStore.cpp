#include "platform/linux/SettingsPreferenceStore.h"

#include "model/AppPreferences.h"
#include "platform/linux/XdgDirectories.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace plumcrest {

namespace {

QString keyText(std::string_view key)
{
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

bool isInstallState(std::string_view key)
{
    return std::find(AppPreferences::installState.begin(), AppPreferences::installState.end(), key)
        != AppPreferences::installState.end();
}

// An exclusive lock on a file, for as long as this lives. Without the file (a folder that cannot
// be written) nothing is locked, as every write of the store went before.
class HeldLock {
public:
    explicit HeldLock(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    ~HeldLock()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }

private:
    int m_fd;
};

}  // namespace

SettingsPreferenceStore::SettingsPreferenceStore()
    : SettingsPreferenceStore(defaultFiles())
{
}

SettingsPreferenceStore::SettingsPreferenceStore(const Files& files)
    : m_choices(files.choices, QSettings::IniFormat)
    , m_state(files.state, QSettings::IniFormat)
    , m_updateLock(files.state + QStringLiteral(".update-lock"))
{
    // The install key is the install's credential with its backend: nobody else's to read.
    XdgDirectories::createFolder(QFileInfo(files.state).absolutePath().toStdString());
    moveStateFromChoices();
}

SettingsPreferenceStore::Files SettingsPreferenceStore::defaultFiles()
{
    return {QString::fromStdString((XdgDirectories::configHome() / "plumcrest/plumcrest.ini").string()),
            QString::fromStdString((XdgDirectories::stateHome() / "plumcrest/state.ini").string())};
}

void SettingsPreferenceStore::moveStateFromChoices()
{
    QStringList moved;
    for (const std::string_view key : AppPreferences::installState) {
        const QString name = keyText(key);
        if (m_choices.contains(name)) {
            if (!m_state.contains(name)) {
                m_state.setValue(name, m_choices.value(name));
            }
            moved << name;
        }
    }
    if (moved.isEmpty()) {
        return;
    }
    // Removed from the old place only once the new one holds it, so nothing is lost halfway.
    m_state.sync();
    if (m_state.status() != QSettings::NoError) {
        return;
    }
    for (const QString& name : moved) {
        m_choices.remove(name);
    }
    m_choices.sync();
}

QSettings& SettingsPreferenceStore::settingsFor(std::string_view key) const
{
    return isInstallState(key) ? m_state : m_choices;
}

std::optional<QString> SettingsPreferenceStore::text(std::string_view key) const
{
    // Another process (the command line, a second window's store) may have written meanwhile.
    QSettings& settings = settingsFor(key);
    settings.sync();
    const QVariant value = settings.value(keyText(key));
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
    QSettings& settings = settingsFor(key);
    settings.setValue(keyText(key), value);
    settings.sync();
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
    QSettings& settings = settingsFor(key);
    settings.remove(keyText(key));
    settings.sync();
}

// QSettings' own lock covers one sync, not a read and the write it leads to.
void SettingsPreferenceStore::exclusively(const std::function<void()>& update)
{
    const HeldLock lock(m_updateLock);
    update();
}

}  // namespace plumcrest
