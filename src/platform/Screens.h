#pragma once

#include "model/FloatingPanelRequest.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace plumcrest {

// A rectangle in Qt's global coordinates (device-independent pixels, top-left origin, y down);
// (x, y) is the rectangle's top-left corner.
struct ScreenRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct ScreenInfo {
    ScreenRect frame;
    // The frame without panels and docks reserved by the desktop.
    ScreenRect visibleFrame;

    friend bool operator==(const ScreenInfo&, const ScreenInfo&) = default;
};

// The screens and the pointer, in Qt's global coordinates.
class Screens {
public:
    virtual ~Screens() = default;

    // The primary screen first.
    virtual std::vector<ScreenInfo> screens() const = 0;
    // The screen the user is working on; absent when no screen is attached.
    virtual std::optional<ScreenInfo> mainScreen() const = 0;
    virtual ScreenPoint mouseLocation() const = 0;
};

}  // namespace plumcrest
