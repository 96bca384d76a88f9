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

TEST(TrayIconAnchor, IsTheMiddleOfTheItemsBottomEdge)
{
    EXPECT_EQ(trayIconAnchor({1200, 0, 24, 32}), (ScreenPoint{1212, 0}));
    EXPECT_EQ(trayIconAnchor({1700, 1055, 30, 25}), (ScreenPoint{1715, 1055}));
}

}  // namespace
}  // namespace plumcrest
