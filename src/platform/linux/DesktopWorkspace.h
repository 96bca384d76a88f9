#pragma once

#include "platform/Workspace.h"

#include <functional>

namespace plumcrest {

// Web and file addresses go to the desktop's default handler (xdg-open). The privacy-settings
// addresses the services use are mapped to what this desktop has: keyboard shortcuts to the
// desktop's keyboard panel (GNOME, KDE), Calendars to the app's own consent dialog, since
// no desktop panel knows that consent.
class DesktopWorkspace : public Workspace {
public:
    explicit DesktopWorkspace(std::function<void()> showCalendarConsent);

    bool open(const std::string& url) override;

private:
    std::function<void()> m_showCalendarConsent;
};

}  // namespace plumcrest
