#pragma once

#include "state/FakeViewModelServices.h"
#include "views/HelpDiagnosticsModel.h"

#include <memory>

namespace plumcrest::testing {

// What the help window's diagnostics show, fixed, for pictures of it: a fresh install's calendar
// state, the "Personal" calendar and the calendar file's usual place.
inline HelpDiagnosticsModel::Collaborators staticHelp()
{
    auto services = std::make_shared<FakeViewModelServices>();
    services->targetCalendar = "Personal";
    return {services, services, [] { return SessionCapabilities{}; }, "/home/ana/.local/share/plumcrest/calendar.ics"};
}

}  // namespace plumcrest::testing
