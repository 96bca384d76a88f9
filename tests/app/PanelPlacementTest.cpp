#include "app/PanelPlacement.h"

#include <gtest/gtest.h>

#include <string>

namespace plumcrest {
namespace {

constexpr ScreenRect wideFrame{0, 0, 1920, 1080};
constexpr ScreenRect wideVisible{0, 0, 1920, 1055};
const ScreenInfo wideScreen{wideFrame, wideVisible};

struct PlacementCase {
    std::string name;
    ScreenPoint point;
    std::vector<ScreenInfo> screens;
    std::optional<ScreenInfo> mainScreen;
    ScreenPoint expected;
};

void PrintTo(const PlacementCase& placement, std::ostream* out)
{
    *out << placement.name;
}

class PanelOriginTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PanelOriginTest, PlacesThePanelForThePoint)
{
    const auto& placement = GetParam();
    const ScreenPoint origin = panelOrigin(placement.point, placement.screens, placement.mainScreen);
    EXPECT_DOUBLE_EQ(origin.x, placement.expected.x);
    EXPECT_DOUBLE_EQ(origin.y, placement.expected.y);
}

const ScreenInfo lowerScreen{{0, 0, 1920, 1080}, {0, 0, 1920, 1055}};
const ScreenInfo upperScreen{{0, 1080, 1920, 1080}, {0, 1080, 1920, 1080}};
const ScreenInfo rightScreen{{1920, 0, 1280, 1024}, {1920, 0, 1280, 1000}};
const ScreenInfo leftOfPrimary{{-1280, 0, 1280, 1024}, {-1280, 0, 1280, 1024}};

INSTANTIATE_TEST_SUITE_P(
    WorkedCases, PanelOriginTest,
    ::testing::Values(
        PlacementCase{"middle_of_a_large_screen", {1000, 800}, {wideScreen}, wideScreen, {790, 220}},
        PlacementCase{"near_the_left_edge", {50, 800}, {wideScreen}, wideScreen, {18, 220}},
        PlacementCase{"near_the_right_edge", {1900, 800}, {wideScreen}, wideScreen, {1482, 220}},
        PlacementCase{"near_the_bottom_flips_above", {1000, 300}, {wideScreen}, wideScreen, {790, 320}},
        PlacementCase{"short_visible_frame", {1000, 300}, {{{0, 0, 1920, 600}, {0, 0, 1920, 600}}}, std::nullopt,
                      {790, 22}},
        // 598 − 580 = 18 lies exactly on the margin: the comparison is strict, so no flip.
        PlacementCase{"bottom_edge_exactly_on_the_margin", {1000, 598}, {wideScreen}, wideScreen, {790, 18}},
        PlacementCase{"flip_capped_by_the_top_margin", {1000, 560}, {{{0, 0, 1920, 1100}, {0, 0, 1920, 1100}}},
                      std::nullopt, {790, 522}},
        // Narrower than the panel plus both margins: the right margin wins.
        PlacementCase{"narrow_visible_frame", {200, 800}, {{{0, 0, 400, 900}, {0, 0, 400, 900}}}, std::nullopt,
                      {-38, 220}},
        // Lower than the panel plus both margins: the top margin wins.
        PlacementCase{"low_visible_frame", {1000, 300}, {{{0, 0, 1920, 500}, {0, 0, 1920, 500}}}, std::nullopt,
                      {790, -78}},
        PlacementCase{"outside_every_screen_uses_the_main_screen", {5000, 5000}, {wideScreen, rightScreen},
                      rightScreen, {2762, 422}},
        PlacementCase{"no_screen_at_all_uses_the_fallback_area", {2000, 800}, {}, std::nullopt, {1002, 220}},
        PlacementCase{"shared_horizontal_edge_belongs_to_the_lower_screen", {1000, 1080}, {upperScreen, lowerScreen},
                      upperScreen, {790, 477}},
        PlacementCase{"just_above_the_shared_edge_is_the_upper_screen", {1000, 1080.5}, {upperScreen, lowerScreen},
                      lowerScreen, {790, 1100.5}},
        PlacementCase{"shared_vertical_edge_belongs_to_the_right_screen", {1920, 800}, {lowerScreen, rightScreen},
                      lowerScreen, {1938, 220}},
        PlacementCase{"just_left_of_the_shared_edge_is_the_left_screen", {1919.5, 800}, {lowerScreen, rightScreen},
                      rightScreen, {1482, 220}},
        PlacementCase{"screen_left_of_the_primary", {-640, 900}, {lowerScreen, leftOfPrimary}, lowerScreen,
                      {-850, 320}},
        PlacementCase{"first_listed_screen_wins_an_overlap", {1000, 800}, {{wideFrame, {0, 0, 900, 1055}}, wideScreen},
                      std::nullopt, {462, 220}}),
    [](const ::testing::TestParamInfo<PlacementCase>& testCase) { return testCase.param.name; });

class FixedScreens : public Screens {
public:
    std::vector<ScreenInfo> screens() const override { return {wideScreen}; }
    std::optional<ScreenInfo> mainScreen() const override { return wideScreen; }
    ScreenPoint mouseLocation() const override { return {1900, 300}; }
};

TEST(PanelOriginWithoutPoint, UsesThePointerLocation)
{
    const ScreenPoint origin = panelOrigin(std::nullopt, FixedScreens());
    EXPECT_EQ(origin, (ScreenPoint{1482, 320}));
}

TEST(PanelOriginWithoutPoint, PrefersTheGivenPoint)
{
    const ScreenPoint origin = panelOrigin(ScreenPoint{1000, 800}, FixedScreens());
    EXPECT_EQ(origin, (ScreenPoint{790, 220}));
}

// The panel takes at most the visible frame of the pointer's screen less the 18 px margins; the
// form scrolls in what is left.
TEST(PanelSizeFor, FitsTheVisibleFrameOfThePointersScreen)
{
    const ScreenInfo shortScreen{{0, 0, 960, 540}, {0, 32, 960, 508}};
    const ScreenInfo lowScreen{{960, 0, 640, 400}, {960, 0, 640, 400}};
    const ScreenInfo narrowScreen{{0, 540, 400, 800}, {0, 540, 400, 800}};
    const ScreenInfo roomyScreen{{-2000, 0, 2000, 1200}, {-2000, 0, 2000, 1200}};
    const std::vector<ScreenInfo> screens{shortScreen, lowScreen, narrowScreen, roomyScreen};
    struct Case {
        const char* name;
        ScreenPoint point;
        PanelSize expected;
    };
    const Case cases[] = {
        {"a screen taller than the panel", {-1000, 100}, {420, 560}},
        {"540 px less a tray bar", {400, 100}, {420, 472}},
        {"400 px", {1200, 100}, {420, 364}},
        {"narrower than the panel", {200, 900}, {364, 560}},
        {"outside every screen: the main screen's", {5000, 5000}, {420, 472}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PanelSize size = panelSizeFor(c.point, screens, shortScreen);
        EXPECT_DOUBLE_EQ(size.width, c.expected.width);
        EXPECT_DOUBLE_EQ(size.height, c.expected.height);
    }
}

TEST(FittedSize, NeverGrowsAndNeverGoesBelowNothing)
{
    EXPECT_DOUBLE_EQ(fittedSize({420, 480}, {0, 0, 2000, 2000}).height, 480);
    EXPECT_DOUBLE_EQ(fittedSize({420, 480}, {0, 0, 20, 20}).width, 0);
    EXPECT_DOUBLE_EQ(fittedSize({420, 480}, {0, 0, 20, 20}).height, 0);
}

TEST(TrayIconAnchor, IsTheMiddleOfTheItemsBottomEdge)
{
    EXPECT_EQ(trayIconAnchor({1200, 0, 24, 32}), (ScreenPoint{1212, 0}));
    EXPECT_EQ(trayIconAnchor({1700, 1055, 30, 25}), (ScreenPoint{1715, 1055}));
}

}  // namespace
}  // namespace plumcrest
