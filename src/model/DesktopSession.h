#pragma once

namespace plumcrest {

// A Wayland session: global key grabs and reading other applications' selections do not work
// natively there; the desktop's own shortcut must run "plumcrest capture" instead.
bool isWaylandSession();

}  // namespace plumcrest
