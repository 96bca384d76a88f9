#include "platform/linux/QtScreens.h"

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

TEST(QtScreensTest, ScreensAndThePointerKeepQtsGlobalCoordinates)
{
    const struct {
        const char* name;
        QRect qt;
        ScreenRect expected;
    } rects[] = {
        {"the primary itself", QRect(0, 0, 1440, 900), {0, 0, 1440, 900}},
        {"a top panel taken off", QRect(0, 25, 1440, 875), {0, 25, 1440, 875}},
        {"a screen to the right, top-aligned and shorter", QRect(1440, 0, 1280, 720), {1440, 0, 1280, 720}},
        {"a screen above", QRect(0, -1080, 1920, 1080), {0, -1080, 1920, 1080}},
        {"a primary not at the desktop's origin", QRect(1920, 100, 1440, 900), {1920, 100, 1440, 900}},
    };
    for (const auto& c : rects) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QtScreens::fromQt(c.qt), c.expected);
    }

    EXPECT_EQ(QtScreens::fromQt(QPointF(0, 0)), (ScreenPoint{0, 0}));
    EXPECT_EQ(QtScreens::fromQt(QPointF(100.5, 850)), (ScreenPoint{100.5, 850}));
    EXPECT_EQ(QtScreens::fromQt(QPointF(-2000, 50)), (ScreenPoint{-2000, 50}));
}

}  // namespace
}  // namespace plumcrest
