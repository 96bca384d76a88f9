#pragma once

#include "platform/Screens.h"

#include <QPointF>
#include <QRect>

namespace plumcrest {

// Screens from QGuiApplication, flipped from Qt's top-left, y-down virtual desktop into
// global points with the origin at the primary screen's bottom-left corner, y up.
// Needs a QGuiApplication.
class QtScreens : public Screens {
public:
    std::vector<ScreenInfo> screens() const override;
    // The screen of the focused window, else the primary screen.
    std::optional<ScreenInfo> mainScreen() const override;
    ScreenPoint mouseLocation() const override;

    // `primary` is the primary screen's geometry in Qt coordinates.
    static ScreenRect fromQt(const QRect& rect, const QRect& primary);
    static ScreenPoint fromQt(const QPointF& point, const QRect& primary);
};

}  // namespace plumcrest
