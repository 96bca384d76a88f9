#include "platform/linux/QtScreens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace plumcrest {

namespace {

ScreenInfo geometryOf(const QScreen& screen, const QtScreenCoordinates& coordinates)
{
    return {coordinates.fromQt(screen.geometry()), coordinates.fromQt(screen.availableGeometry())};
}

}  // namespace

QtScreenCoordinates::QtScreenCoordinates(const QRect& primaryGeometry)
    : m_left(primaryGeometry.x())
    , m_bottom(static_cast<double>(primaryGeometry.y()) + primaryGeometry.height())
{
}

QtScreenCoordinates QtScreenCoordinates::current()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return QtScreenCoordinates(primary ? primary->geometry() : QRect());
}

ScreenPoint QtScreenCoordinates::fromQt(const QPointF& point) const
{
    return {point.x() - m_left, m_bottom - point.y()};
}

ScreenRect QtScreenCoordinates::fromQt(const QRect& rect) const
{
    // QRect::bottom() is the last row inside, so the edge below it is y + height.
    return {rect.x() - m_left, m_bottom - (static_cast<double>(rect.y()) + rect.height()),
            static_cast<double>(rect.width()), static_cast<double>(rect.height())};
}

QRect QtScreenCoordinates::toQt(const ScreenRect& rect) const
{
    const double left = rect.x + m_left;
    const double top = m_bottom - (rect.y + rect.height);
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
            static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height))};
}

std::vector<ScreenInfo> QtScreens::screens() const
{
    const auto coordinates = QtScreenCoordinates::current();
    std::vector<ScreenInfo> result;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) {
        result.push_back(geometryOf(*primary, coordinates));
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            result.push_back(geometryOf(*screen, coordinates));
        }
    }
    return result;
}

std::optional<ScreenInfo> QtScreens::mainScreen() const
{
    const QWindow* active = QGuiApplication::focusWindow();
    const QScreen* screen = active && active->screen() ? active->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return std::nullopt;
    }
    return geometryOf(*screen, QtScreenCoordinates::current());
}

ScreenPoint QtScreens::mouseLocation() const
{
    return QtScreenCoordinates::current().fromQt(QPointF(QCursor::pos()));
}

}  // namespace plumcrest
