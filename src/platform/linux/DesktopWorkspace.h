#pragma once

#include "platform/Workspace.h"

namespace plumcrest {

// Addresses go to the desktop's default handler (xdg-open); a local file or folder that does
// not exist opens nothing.
class DesktopWorkspace : public Workspace {
public:
    bool open(const std::string& address) override;
};

}  // namespace plumcrest
