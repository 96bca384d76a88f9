#include "app/QtWindowGeometry.h"

#include <cmath>

namespace plumcrest {

QRect toQtGeometry(const ScreenRect& rect)
{
    return {static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
            static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height))};
}

}  // namespace plumcrest
