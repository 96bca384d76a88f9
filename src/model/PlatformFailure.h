#pragma once

#include <stdexcept>
#include <string>

namespace plumcrest {

// A failure of the platform (network, calendar store, clipboard…) passed through with the
// platform's own description; unlike AppError no text is rewritten.
class PlatformFailure : public std::runtime_error {
public:
    explicit PlatformFailure(const std::string& description)
        : std::runtime_error(description)
    {
    }

    std::string description() const { return what(); }
};

}  // namespace plumcrest
