#include "app/PanelPlacement.h"

#include <algorithm>

namespace plumcrest {

namespace {

constexpr double verticalGap = 20;
constexpr double screenMargin = 18;
constexpr ScreenRect fallbackArea{0, 0, 1440, 900};

// The hit test of y-up coordinates: a point on a shared edge belongs to the screen on its right
// or the one below it.
bool contains(const ScreenRect& frame, ScreenPoint point)
{
    return frame.x <= point.x && point.x < frame.x + frame.width && frame.y < point.y
           && point.y <= frame.y + frame.height;
}

ScreenRect visibleAreaFor(ScreenPoint point, const std::vector<ScreenInfo>& screens,
                          const std::optional<ScreenInfo>& mainScreen)
{
    const auto holder = std::find_if(screens.begin(), screens.end(),
                                     [point](const ScreenInfo& screen) { return contains(screen.frame, point); });
    if (holder != screens.end()) {
        return holder->visibleFrame;
    }
    return mainScreen ? mainScreen->visibleFrame : fallbackArea;
}

}  // namespace

ScreenPoint panelOrigin(ScreenPoint point, const std::vector<ScreenInfo>& screens,
                        const std::optional<ScreenInfo>& mainScreen, PanelSize size)
{
    const ScreenRect visible = visibleAreaFor(point, screens, mainScreen);
    double x = point.x - size.width / 2;
    double y = point.y - size.height - verticalGap;
    // The clamps run in this order on purpose: in an area too small for the panel the right and
    // top margins win.
    const double minX = visible.x;
    const double maxX = visible.x + visible.width;
    const double minY = visible.y;
    const double maxY = visible.y + visible.height;
    x = std::max(x, minX + screenMargin);
    x = std::min(x, maxX - size.width - screenMargin);
    if (y < minY + screenMargin) {
        y = std::min(point.y + verticalGap, maxY - size.height - screenMargin);
    }
    y = std::max(y, minY + screenMargin);
    y = std::min(y, maxY - size.height - screenMargin);
    return {x, y};
}

PanelSize fittedSize(PanelSize wanted, const ScreenRect& area)
{
    return {std::max(0.0, std::min(wanted.width, area.width - 2 * screenMargin)),
            std::max(0.0, std::min(wanted.height, area.height - 2 * screenMargin))};
}

PanelSize panelSizeFor(ScreenPoint point, const std::vector<ScreenInfo>& screens,
                       const std::optional<ScreenInfo>& mainScreen, PanelSize wanted)
{
    return fittedSize(wanted, visibleAreaFor(point, screens, mainScreen));
}

ScreenPoint panelOrigin(std::optional<ScreenPoint> near, const Screens& screens, PanelSize size)
{
    return panelOrigin(near.value_or(screens.mouseLocation()), screens.screens(), screens.mainScreen(), size);
}

ScreenPoint trayIconAnchor(const ScreenRect& iconFrame)
{
    return {iconFrame.x + iconFrame.width / 2, iconFrame.y};
}

}  // namespace plumcrest
