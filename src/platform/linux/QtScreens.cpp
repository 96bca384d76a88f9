#include "platform/linux/QtScreens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace plumcrest {

namespace {

QRect primaryGeometry()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry() : QRect();
}

ScreenInfo info(const QScreen& screen, const QRect& primary)
{
    return {QtScreens::fromQt(screen.geometry(), primary), QtScreens::fromQt(screen.availableGeometry(), primary)};
}

}  // namespace

ScreenRect QtScreens::fromQt(const QRect& rect, const QRect& primary)
{
    // QRect::bottom() is one short of the edge; the edge is y + height.
    const double primaryBottomEdge = primary.y() + primary.height();
    return {static_cast<double>(rect.x() - primary.x()), primaryBottomEdge - (rect.y() + rect.height()),
            static_cast<double>(rect.width()), static_cast<double>(rect.height())};
}

ScreenPoint QtScreens::fromQt(const QPointF& point, const QRect& primary)
{
    return {point.x() - primary.x(), primary.y() + primary.height() - point.y()};
}

std::vector<ScreenInfo> QtScreens::screens() const
{
    const QRect primary = primaryGeometry();
    std::vector<ScreenInfo> result;
    const QScreen* primaryScreen = QGuiApplication::primaryScreen();
    if (primaryScreen) {
        result.push_back(info(*primaryScreen, primary));
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primaryScreen) {
            result.push_back(info(*screen, primary));
        }
    }
    return result;
}

std::optional<ScreenInfo> QtScreens::mainScreen() const
{
    const QWindow* focused = QGuiApplication::focusWindow();
    const QScreen* screen = focused && focused->screen() ? focused->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return std::nullopt;
    }
    return info(*screen, primaryGeometry());
}

ScreenPoint QtScreens::mouseLocation() const
{
    return fromQt(QPointF(QCursor::pos()), primaryGeometry());
}

}  // namespace plumcrest
