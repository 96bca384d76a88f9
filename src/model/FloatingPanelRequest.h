#pragma once

namespace plumcrest {

// A point in Qt's global coordinates: device-independent pixels, top-left origin, y down.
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
