#pragma once

#include "platform/Screens.h"

#include <QPoint>
#include <QPointF>
#include <QRect>

namespace plumcrest {

// Converts between Qt's global coordinates (origin top-left of the virtual desktop, y down) and
// the y-up coordinates whose origin is the bottom-left corner of the primary screen.
class QtScreenCoordinates {
public:
    explicit QtScreenCoordinates(const QRect& primaryGeometry);
    // The primary screen of the running application; an empty one without any screen.
    static QtScreenCoordinates current();

    ScreenPoint fromQt(const QPointF& point) const;
    ScreenRect fromQt(const QRect& rect) const;
    // The Qt geometry of a rectangle, rounded to whole device-independent pixels.
    QRect toQt(const ScreenRect& rect) const;

private:
    double m_left;
    // Qt's y of the primary screen's bottom edge, which is y = 0 in the other system.
    double m_bottom;
};

// The screens of the running QGuiApplication.
class QtScreens : public Screens {
public:
    std::vector<ScreenInfo> screens() const override;
    std::optional<ScreenInfo> mainScreen() const override;
    ScreenPoint mouseLocation() const override;
};

}  // namespace plumcrest
