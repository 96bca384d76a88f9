#pragma once

#include "platform/AppIdentity.h"

namespace plumcrest {

// The app's identity from the build settings and the running executable.
class InstalledAppIdentity : public AppIdentity {
public:
    std::optional<std::string> applicationId() const override;
    std::string executablePath() const override;
    std::optional<std::string> version() const override;
};

}  // namespace plumcrest
