#pragma once

#include "platform/MainBundle.h"

namespace plumcrest {

// The app's identity from the build settings and the running executable.
class InstalledBundle : public MainBundle {
public:
    std::optional<std::string> identifier() const override;
    std::string path() const override;
    std::optional<std::string> shortVersion() const override;
};

}  // namespace plumcrest
