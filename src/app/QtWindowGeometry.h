#pragma once

#include "platform/Screens.h"

#include <QRect>

namespace plumcrest {

// The Qt geometry (top-left origin, y down) of a rectangle given in global y-up coordinates,
// rounded to whole device-independent pixels; `primary` is the primary screen's Qt geometry.
QRect toQtGeometry(const ScreenRect& rect, const QRect& primary);
// The same against the running application's primary screen.
QRect toQtGeometry(const ScreenRect& rect);

}  // namespace plumcrest
