#include "app/QtWindowGeometry.h"

#include "platform/linux/QtScreens.h"

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

// The shell places windows in the screens' own coordinates, on several screen layouts.
TEST(QtWindowGeometry, RoundTripsTheScreensGeometryOnEveryLayout)
{
    for (const QRect& rect : {QRect(0, 0, 420, 560), QRect(2000, 250, 420, 560), QRect(-300, -900, 440, 320)}) {
        EXPECT_EQ(toQtGeometry(QtScreens::fromQt(rect)), rect);
    }
}

// A panel on a screen above or left of the primary one has negative coordinates, kept as they are.
TEST(QtWindowGeometry, PlacesWindowsAboveAndLeftOfThePrimaryScreen)
{
    EXPECT_EQ(toQtGeometry(ScreenRect{18, -860, 420, 560}), QRect(18, -860, 420, 560));
    EXPECT_EQ(toQtGeometry(ScreenRect{-1262, 220, 420, 560}), QRect(-1262, 220, 420, 560));
}

TEST(QtWindowGeometry, RoundsToWholePixels)
{
    const struct {
        ScreenRect rect;
        QRect expected;
    } cases[] = {
        {{100.4, 99.6, 420, 560}, QRect(100, 100, 420, 560)},
        {{-18.6, -860.4, 419.5, 560.2}, QRect(-19, -860, 420, 560)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toQtGeometry(c.rect), c.expected);
    }
}

TEST(QtScreensGeometry, KeepsTrayAreasNeighbourScreensAndThePointer)
{
    // The work area above a 32-pixel tray along the bottom.
    EXPECT_EQ(QtScreens::fromQt(QRect(0, 0, 1280, 768)), (ScreenRect{0, 0, 1280, 768}));
    // A taller screen to the right, top-aligned.
    EXPECT_EQ(QtScreens::fromQt(QRect(1280, 0, 1920, 1080)), (ScreenRect{1280, 0, 1920, 1080}));
    // A screen above the primary one has a negative y.
    EXPECT_EQ(QtScreens::fromQt(QRect(0, -1080, 1920, 1080)), (ScreenRect{0, -1080, 1920, 1080}));
    EXPECT_EQ(QtScreens::fromQt(QPointF(100.5, 0)), (ScreenPoint{100.5, 0}));
}

}  // namespace
}  // namespace plumcrest
