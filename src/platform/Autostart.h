#pragma once

#include <optional>
#include <string>

namespace plumcrest {

// Starting the application when the user logs in.
class Autostart {
public:
    virtual ~Autostart() = default;

    // Each returns the failure's description, or nothing when the change was applied.
    virtual std::optional<std::string> enable() = 0;
    virtual std::optional<std::string> disable() = 0;
};

}  // namespace plumcrest
