#pragma once

#include "platform/MainBundle.h"

namespace plumcrest {

class FakeMainBundle : public MainBundle {
public:
    std::optional<std::string> bundleIdentifier = std::string("plumcrest");
    std::string bundlePath = "/usr/bin/plumcrest";
    std::optional<std::string> version = std::string("2.0.1");

    std::optional<std::string> identifier() const override { return bundleIdentifier; }
    std::string path() const override { return bundlePath; }
    std::optional<std::string> shortVersion() const override { return version; }
};

}  // namespace plumcrest
