#include "app/QtWindowGeometry.h"

#include "platform/linux/QtScreens.h"

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

// The shell places windows through both directions of the flip, on several screen layouts.
TEST(QtWindowGeometry, InvertsTheScreensFlipOnEveryLayout)
{
    for (const QRect& primary : {QRect(0, 0, 1280, 800), QRect(1920, 200, 1280, 800), QRect(0, 1080, 1920, 1080)}) {
        for (const QRect& rect : {QRect(0, 0, 420, 560), QRect(2000, 250, 420, 560), QRect(-300, -900, 440, 320)}) {
            EXPECT_EQ(toQtGeometry(QtScreens::fromQt(rect, primary), primary), rect);
        }
    }
}

TEST(QtWindowGeometry, CountsFromThePrimaryBottomLeftCorner)
{
    EXPECT_EQ(toQtGeometry(ScreenRect{790, 220, 420, 560}, QRect(0, 0, 1920, 1080)), QRect(790, 300, 420, 560));
    // A primary screen right of and below another: y = 0 is Qt's 1000.
    EXPECT_EQ(toQtGeometry(ScreenRect{790, 220, 420, 560}, QRect(1920, 200, 1280, 800)), QRect(2710, 220, 420, 560));
    // A panel on a screen above the primary one has negative Qt y.
    EXPECT_EQ(toQtGeometry(ScreenRect{18, 1100, 420, 560}, QRect(0, 0, 1280, 800)), QRect(18, -860, 420, 560));
}

TEST(QtWindowGeometry, RoundsToWholePixels)
{
    EXPECT_EQ(toQtGeometry(ScreenRect{100.4, 99.6, 420, 560}, QRect(0, 0, 1280, 800)), QRect(100, 140, 420, 560));
}

TEST(QtScreensFlip, PlacesTrayAreasAndNeighbourScreens)
{
    const QRect primary(0, 0, 1280, 800);
    // The work area above a 32-pixel tray along the bottom.
    EXPECT_EQ(QtScreens::fromQt(QRect(0, 0, 1280, 768), primary), (ScreenRect{0, 32, 1280, 768}));
    // A taller screen to the right, top-aligned, reaches below y = 0.
    EXPECT_EQ(QtScreens::fromQt(QRect(1280, 0, 1920, 1080), primary), (ScreenRect{1280, -280, 1920, 1080}));
    // The top pixel row of the primary screen is its inclusive top edge.
    EXPECT_EQ(QtScreens::fromQt(QPointF(100, 0), primary), (ScreenPoint{100, 800}));
}

}  // namespace
}  // namespace plumcrest
