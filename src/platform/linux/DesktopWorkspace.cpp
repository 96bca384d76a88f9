#include "platform/linux/DesktopWorkspace.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace plumcrest {

namespace {

constexpr const char* kPrivacyPrefix = "x-apple.systempreferences:com.apple.preference.security?";

bool openKeyboardShortcutsPanel()
{
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toUpper();
    if (desktop.contains(QLatin1String("GNOME")) || desktop.contains(QLatin1String("UNITY"))) {
        return QProcess::startDetached(QStringLiteral("gnome-control-center"), {QStringLiteral("keyboard")});
    }
    if (desktop.contains(QLatin1String("KDE"))) {
        return QProcess::startDetached(QStringLiteral("systemsettings"), {QStringLiteral("kcm_keys")});
    }
    return false;
}

}  // namespace

DesktopWorkspace::DesktopWorkspace(std::function<void()> showCalendarConsent)
    : m_showCalendarConsent(std::move(showCalendarConsent))
{
}

bool DesktopWorkspace::open(const std::string& url)
{
    const std::string_view text(url);
    if (text.rfind(kPrivacyPrefix, 0) == 0) {
        const auto anchor = text.substr(std::string_view(kPrivacyPrefix).size());
        if (anchor == "Keyboard_Shortcuts") {
            return openKeyboardShortcutsPanel();
        }
        if (anchor == "Privacy_Calendars" && m_showCalendarConsent) {
            m_showCalendarConsent();
            return true;
        }
        return false;
    }
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    if (!address.isValid()) {
        return false;
    }
    if (address.isLocalFile() && !QFileInfo::exists(address.toLocalFile())) {
        return false;
    }
    return QDesktopServices::openUrl(address);
}

}  // namespace plumcrest
