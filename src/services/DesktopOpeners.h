#pragma once

#include "platform/SettingsOpener.h"
#include "platform/Workspace.h"
#include "services/Openers.h"

#include <memory>

namespace plumcrest {

// The openers through the desktop's workspace and settings pages.
class DesktopOpeners : public Openers {
public:
    // Without a settings opener (the command line) no settings open.
    DesktopOpeners(std::shared_ptr<Workspace> workspace, std::shared_ptr<SettingsOpener> settingsOpener);

    void openCalendarLink(const CalendarDestinationLink& link) override;
    void askCalendarConsentAgain() override;
    void openKeyboardSettings() override;
    void openURL(const std::string& url) override;

private:
    void openSettings(SettingsOpener::Page page);

    std::shared_ptr<Workspace> m_workspace;
    std::shared_ptr<SettingsOpener> m_settingsOpener;
};

}  // namespace plumcrest
