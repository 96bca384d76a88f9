#pragma once

#include "platform/AppIdentity.h"

namespace plumcrest {

class FakeAppIdentity : public AppIdentity {
public:
    std::optional<std::string> id = std::string("plumcrest");
    std::string executable = "/usr/bin/plumcrest";
    std::optional<std::string> appVersion = std::string("2.0.1");

    std::optional<std::string> applicationId() const override { return id; }
    std::string executablePath() const override { return executable; }
    std::optional<std::string> version() const override { return appVersion; }
};

}  // namespace plumcrest
