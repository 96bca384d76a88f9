#include "platform/linux/DesktopSettingsOpener.h"

#include <QProcess>
#include <QString>

namespace plumcrest {

namespace {

bool openKeyboardShortcuts()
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

DesktopSettingsOpener::DesktopSettingsOpener(std::function<void()> showCalendarConsent)
    : m_showCalendarConsent(std::move(showCalendarConsent))
{
}

bool DesktopSettingsOpener::open(Page page)
{
    switch (page) {
    case Page::calendarAccess:
        if (!m_showCalendarConsent) {
            return false;
        }
        m_showCalendarConsent();
        return true;
    case Page::keyboardShortcuts:
        return openKeyboardShortcuts();
    }
    return false;
}

}  // namespace plumcrest
