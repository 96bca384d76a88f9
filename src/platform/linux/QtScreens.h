#pragma once

#include "platform/Screens.h"

#include <QPointF>
#include <QRect>

namespace plumcrest {

// Screens from QGuiApplication, in Qt's global coordinates. Needs a QGuiApplication.
class QtScreens : public Screens {
public:
    std::vector<ScreenInfo> screens() const override;
    // The screen of the focused window, else the primary screen.
    std::optional<ScreenInfo> mainScreen() const override;
    ScreenPoint mouseLocation() const override;

    static ScreenRect fromQt(const QRect& rect);
    static ScreenPoint fromQt(const QPointF& point);
};

}  // namespace plumcrest
