#pragma once

#include "model/FloatingPanelRequest.h"
#include "platform/Screens.h"

#include <optional>
#include <vector>

namespace plumcrest {

struct PanelSize {
    double width = 0;
    double height = 0;
};

inline constexpr PanelSize quickEventPanelSize{420, 560};

// Bottom-left origin of the panel for a point: centred on it horizontally, hanging below it,
// flipped above it when it would reach the bottom margin, and kept inside the visible frame of
// the screen holding the point (the main screen when none does).
ScreenPoint panelOrigin(ScreenPoint point, const std::vector<ScreenInfo>& screens,
                        const std::optional<ScreenInfo>& mainScreen, PanelSize size = quickEventPanelSize);

// The same, at the pointer when no point is given.
ScreenPoint panelOrigin(std::optional<ScreenPoint> near, const Screens& screens, PanelSize size = quickEventPanelSize);

// The wanted size, less what does not fit in the area within the screen margins; the content
// scrolls in what is left.
PanelSize fittedSize(PanelSize wanted, const ScreenRect& area);

// The panel's size on the screen holding the point (the main screen when none does): the wanted
// size fitted to that screen's visible frame.
PanelSize panelSizeFor(ScreenPoint point, const std::vector<ScreenInfo>& screens,
                       const std::optional<ScreenInfo>& mainScreen, PanelSize wanted = quickEventPanelSize);

// The point under a tray icon that the panel hangs from: the middle of its bottom edge.
ScreenPoint trayIconAnchor(const ScreenRect& iconFrame);

}  // namespace plumcrest
