#pragma once

#include "platform/Screens.h"

#include <QRect>

namespace plumcrest {

// A window's geometry for a rectangle, rounded to whole device-independent pixels.
QRect toQtGeometry(const ScreenRect& rect);

}  // namespace plumcrest
