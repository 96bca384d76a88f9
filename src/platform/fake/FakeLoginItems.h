#pragma once

#include "platform/LoginItems.h"

#include <vector>

namespace plumcrest {

// Records every call; answers with `failure` when set.
class FakeLoginItems : public LoginItems {
public:
    enum class Call { registerItem, unregisterItem };

    std::optional<std::string> failure;
    std::vector<Call> calls;

    std::optional<std::string> registerItem() override
    {
        calls.push_back(Call::registerItem);
        return failure;
    }
    std::optional<std::string> unregisterItem() override
    {
        calls.push_back(Call::unregisterItem);
        return failure;
    }
};

}  // namespace plumcrest
