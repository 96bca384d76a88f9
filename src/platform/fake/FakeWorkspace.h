#pragma once

#include "platform/Workspace.h"

#include <set>
#include <vector>

namespace plumcrest {

// Records every open; addresses in `refused` report that nothing opened them.
class FakeWorkspace : public Workspace {
public:
    std::set<std::string> refused;
    std::vector<std::string> opened;

    bool open(const std::string& address) override
    {
        opened.push_back(address);
        return refused.count(address) == 0;
    }
};

}  // namespace plumcrest
