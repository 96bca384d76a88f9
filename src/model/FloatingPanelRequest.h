#pragma once

namespace plumcrest {

// A point in global screen coordinates: origin at the bottom-left of the primary screen, y up.
struct ScreenPoint {
    double x = 0;
    double y = 0;

    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// Asks the shell to show the quick-event panel near the mouse pointer.
struct FloatingPanelRequest {
    ScreenPoint screenPoint;
};

}  // namespace plumcrest
