#pragma once

#include "platform/Workspace.h"

namespace plumcrest {

// Addresses go to the desktop's default handler (xdg-open); a local file or folder that does
// not exist opens nothing. A saved event's day opens in GNOME Calendar on that date, else in
// Evolution's calendar, whichever is installed.
class DesktopWorkspace : public Workspace {
public:
    bool open(const std::string& address) override;
    bool showCalendarDay(const std::string& isoDate, const SavedEvent& saved) override;
};

}  // namespace plumcrest
