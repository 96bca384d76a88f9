#include "services/DesktopOpeners.h"

namespace plumcrest {

DesktopOpeners::DesktopOpeners(std::shared_ptr<Workspace> workspace, std::shared_ptr<SettingsOpener> settingsOpener)
    : m_workspace(std::move(workspace))
    , m_settingsOpener(std::move(settingsOpener))
{
}

void DesktopOpeners::openCalendarLink(const CalendarDestinationLink& link)
{
    if (link.url) {
        m_workspace->open(*link.url);
    }
}

void DesktopOpeners::openSettings(SettingsOpener::Page page)
{
    if (m_settingsOpener) {
        m_settingsOpener->open(page);
    }
}

void DesktopOpeners::askCalendarConsentAgain()
{
    openSettings(SettingsOpener::Page::calendarAccess);
}

// Nothing on this desktop grants the reading of a selection; what a user who cannot capture can
// do is bind a key of the desktop to "plumcrest capture".
void DesktopOpeners::openKeyboardSettings()
{
    openSettings(SettingsOpener::Page::keyboardShortcuts);
}

void DesktopOpeners::openURL(const std::string& url)
{
    m_workspace->open(url);
}

}  // namespace plumcrest
