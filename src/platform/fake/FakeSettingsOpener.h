#pragma once

#include "platform/SettingsOpener.h"

#include <set>
#include <vector>

namespace plumcrest {

// Records every page asked for; pages in `refused` report that nothing opened.
class FakeSettingsOpener : public SettingsOpener {
public:
    std::set<Page> refused;
    std::vector<Page> opened;

    bool open(Page page) override
    {
        opened.push_back(page);
        return refused.count(page) == 0;
    }
};

}  // namespace plumcrest
