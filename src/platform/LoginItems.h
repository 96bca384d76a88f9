#pragma once

#include <optional>
#include <string>

namespace plumcrest {

// The application itself as an item started when the user logs in.
class LoginItems {
public:
    virtual ~LoginItems() = default;

    // Each returns the failure's description, or nothing when the change was applied.
    virtual std::optional<std::string> registerItem() = 0;
    virtual std::optional<std::string> unregisterItem() = 0;
};

}  // namespace plumcrest
