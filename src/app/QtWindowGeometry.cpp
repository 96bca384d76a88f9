#include "app/QtWindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace plumcrest {

QRect toQtGeometry(const ScreenRect& rect, const QRect& primary)
{
    const double left = rect.x + primary.x();
    const double top = static_cast<double>(primary.y()) + primary.height() - (rect.y + rect.height);
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
            static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height))};
}

QRect toQtGeometry(const ScreenRect& rect)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return toQtGeometry(rect, primary ? primary->geometry() : QRect());
}

}  // namespace plumcrest
