#include "platform/linux/QtScreens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace plumcrest {

namespace {

ScreenInfo info(const QScreen& screen)
{
    return {QtScreens::fromQt(screen.geometry()), QtScreens::fromQt(screen.availableGeometry())};
}

}  // namespace

ScreenRect QtScreens::fromQt(const QRect& rect)
{
    return {static_cast<double>(rect.x()), static_cast<double>(rect.y()), static_cast<double>(rect.width()),
            static_cast<double>(rect.height())};
}

ScreenPoint QtScreens::fromQt(const QPointF& point)
{
    return {point.x(), point.y()};
}

std::vector<ScreenInfo> QtScreens::screens() const
{
    std::vector<ScreenInfo> result;
    const QScreen* primaryScreen = QGuiApplication::primaryScreen();
    if (primaryScreen) {
        result.push_back(info(*primaryScreen));
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primaryScreen) {
            result.push_back(info(*screen));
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
    return info(*screen);
}

ScreenPoint QtScreens::mouseLocation() const
{
    return fromQt(QPointF(QCursor::pos()));
}

}  // namespace plumcrest
