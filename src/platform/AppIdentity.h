#pragma once

#include <optional>
#include <string>

namespace plumcrest {

// What the app knows about itself.
class AppIdentity {
public:
    virtual ~AppIdentity() = default;
    // The application id (the desktop file's name), when known.
    virtual std::optional<std::string> applicationId() const = 0;
    // The running executable's path, or empty when unknown.
    virtual std::string executablePath() const = 0;
    virtual std::optional<std::string> version() const = 0;
};

}  // namespace plumcrest
