#pragma once

#include "model/DisplaySession.h"

namespace plumcrest {

// A Wayland session: global key grabs and reading other applications' selections do not work
// there for X11 clients; natively, only through the compositor's and the desktop's own ways.
bool isWaylandSession();

// From the environment, as Qt's platform is chosen from it.
DisplaySession displaySession();

}  // namespace plumcrest
