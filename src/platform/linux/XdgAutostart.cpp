#include "platform/linux/XdgAutostart.h"

#include "platform/linux/XdgDirectories.h"

#include <plumcrest/BuildConfig.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace plumcrest {

namespace {

// The Exec key quotes its program as one argument: inside double quotes ", `, $ and \ take a
// backslash, "%" is doubled for field codes, and the value's own string escaping, undone
// before the quoting, doubles every backslash again. Control characters cannot be written.
std::optional<std::string> quotedExecArgument(const std::string& path)
{
    std::string quoted = "\"";
    for (const char c : path) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return std::nullopt;
        }
        switch (c) {
        case '"':
        case '`':
        case '$':
            quoted += "\\\\";
            quoted += c;
            break;
        case '\\':
            quoted += "\\\\\\\\";
            break;
        case '%':
            quoted += "%%";
            break;
        default:
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

QString autostartFolder()
{
    return QString::fromStdString((XdgDirectories::configHome() / "autostart").string()) + QStringLiteral("/");
}

}  // namespace

XdgAutostart::XdgAutostart(std::string executablePath)
    : m_executablePath(std::move(executablePath))
{
}

QString XdgAutostart::entryPath()
{
    return autostartFolder() + QString::fromUtf8(build::kAppId.data(),
                                                 static_cast<qsizetype>(build::kAppId.size()))
           + QStringLiteral(".desktop");
}

void XdgAutostart::adoptLegacyEntry()
{
    const QString legacy = autostartFolder() + QStringLiteral("plumcrest.desktop");
    const QString current = entryPath();
    if (legacy == current || !QFile::exists(legacy)) {
        return;
    }
    // A failure leaves the old entry, which still starts the app at login.
    if (QFile::exists(current) || QFile::rename(legacy, current)) {
        QFile::remove(legacy);
    }
}

std::optional<std::string> XdgAutostart::entryText(const std::string& executablePath)
{
    if (executablePath.empty() || executablePath.front() != '/') {
        return std::nullopt;
    }
    const auto exec = quotedExecArgument(executablePath);
    if (!exec) {
        return std::nullopt;
    }
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Plumcrest\n"
           "Comment=Turns highlighted text into calendar events\n"
           "Exec=" + *exec + "\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

std::optional<std::string> XdgAutostart::enable()
{
    const auto text = entryText(m_executablePath);
    if (!text) {
        return tr("The application's location cannot be started at login: %1")
            .arg(QString::fromStdString(m_executablePath))
            .toStdString();
    }
    const QString path = entryPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return tr("The autostart folder could not be created: %1").arg(QFileInfo(path).absolutePath()).toStdString();
    }
    // Written whole or not at all, so a session never starts from a half-written entry.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString().toStdString();
    }
    file.write(text->data(), static_cast<qint64>(text->size()));
    if (!file.commit()) {
        return file.errorString().toStdString();
    }
    return std::nullopt;
}

std::optional<std::string> XdgAutostart::disable()
{
    QFile file(entryPath());
    if (!file.exists() || file.remove()) {
        return std::nullopt;
    }
    return file.errorString().toStdString();
}

}  // namespace plumcrest
