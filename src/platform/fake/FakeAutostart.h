#pragma once

#include "platform/Autostart.h"

#include <vector>

namespace plumcrest {

// Records every call; answers with `failure` when set.
class FakeAutostart : public Autostart {
public:
    enum class Call { enable, disable };

    std::optional<std::string> failure;
    std::vector<Call> calls;

    std::optional<std::string> enable() override
    {
        calls.push_back(Call::enable);
        return failure;
    }
    std::optional<std::string> disable() override
    {
        calls.push_back(Call::disable);
        return failure;
    }
};

}  // namespace plumcrest
