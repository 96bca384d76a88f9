#pragma once

#include <optional>
#include <string>

namespace plumcrest {

// What the app knows about its own installation.
class MainBundle {
public:
    virtual ~MainBundle() = default;
    virtual std::optional<std::string> identifier() const = 0;
    virtual std::string path() const = 0;
    virtual std::optional<std::string> shortVersion() const = 0;
};

}  // namespace plumcrest
