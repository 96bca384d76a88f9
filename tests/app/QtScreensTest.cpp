#include "platform/linux/QtScreens.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

TEST(QtScreenCoordinates, FlipsPointsAgainstThePrimaryBottomEdge)
{
    const QtScreenCoordinates coordinates(QRect(0, 0, 1280, 800));
    EXPECT_EQ(coordinates.fromQt(QPointF(100, 0)), (ScreenPoint{100, 800}));
    EXPECT_EQ(coordinates.fromQt(QPointF(100, 799)), (ScreenPoint{100, 1}));
    EXPECT_EQ(coordinates.fromQt(QPointF(0, 800)), (ScreenPoint{0, 0}));
}

TEST(QtScreenCoordinates, FlipsRectanglesByTheirBottomEdge)
{
    const QtScreenCoordinates coordinates(QRect(0, 0, 1280, 800));
    // The work area above a 32-pixel tray along the bottom.
    EXPECT_EQ(coordinates.fromQt(QRect(0, 0, 1280, 768)), (ScreenRect{0, 32, 1280, 768}));
    // A screen placed above the primary one has negative Qt y.
    EXPECT_EQ(coordinates.fromQt(QRect(0, -1080, 1920, 1080)), (ScreenRect{0, 800, 1920, 1080}));
    // A screen to the right, top-aligned and taller than the primary one, reaches below y = 0.
    EXPECT_EQ(coordinates.fromQt(QRect(1280, 0, 1920, 1080)), (ScreenRect{1280, -280, 1920, 1080}));
}

TEST(QtScreenCoordinates, CountsFromAPrimaryScreenThatIsNotAtTheOrigin)
{
    const QtScreenCoordinates coordinates(QRect(1920, 200, 1280, 800));
    EXPECT_EQ(coordinates.fromQt(QPointF(1920, 1000)), (ScreenPoint{0, 0}));
    EXPECT_EQ(coordinates.fromQt(QRect(0, 0, 1920, 1080)), (ScreenRect{-1920, -80, 1920, 1080}));
}

TEST(QtScreenCoordinates, RoundTripsRectangles)
{
    const QtScreenCoordinates coordinates(QRect(1920, 200, 1280, 800));
    for (const QRect& rect : {QRect(0, 0, 420, 560), QRect(2000, 250, 420, 560), QRect(-300, -900, 440, 320)}) {
        EXPECT_EQ(coordinates.toQt(coordinates.fromQt(rect)), rect);
    }
    EXPECT_EQ(coordinates.toQt(ScreenRect{790, 220, 420, 560}), QRect(2710, 220, 420, 560));
}

TEST(QtScreens, ListsThePrimaryScreenFirstInFlippedCoordinates)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const auto screens = QtScreens().screens();
    ASSERT_EQ(screens.size(), static_cast<std::size_t>(QGuiApplication::screens().size()));
    const QRect geometry = primary->geometry();
    EXPECT_EQ(screens.front().frame, (ScreenRect{0, 0, static_cast<double>(geometry.width()),
                                                 static_cast<double>(geometry.height())}));
    ASSERT_TRUE(QtScreens().mainScreen().has_value());
    EXPECT_EQ(QtScreens().mainScreen()->frame, screens.front().frame);
}

}  // namespace
}  // namespace plumcrest
