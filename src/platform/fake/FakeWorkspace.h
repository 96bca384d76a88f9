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
    // "yyyy-MM-dd in <calendar name>" for every day shown.
    std::vector<std::string> daysShown;

    bool open(const std::string& address) override
    {
        opened.push_back(address);
        return refused.count(address) == 0;
    }

    bool showCalendarDay(const std::string& isoDate, const SavedEvent& saved) override
    {
        daysShown.push_back(isoDate + " in " + saved.calendarName);
        return true;
    }
};

}  // namespace plumcrest
