#pragma once

#include "platform/linux/BackendAddress.h"

#include <optional>

namespace plumcrest {

// What an administrator set for every user of the machine: the first plumcrest/plumcrest.conf
// in $XDG_CONFIG_DIRS (/etc/xdg by default), an INI file whose [General] group may hold
// backend_url, so a team's apps use its server without each user setting anything.
class DeploymentSettings {
public:
    // The backend address set there, with the file it came from; nothing when no file sets one.
    static std::optional<BackendAddress::Setting> backendUrl();
};

}  // namespace plumcrest
