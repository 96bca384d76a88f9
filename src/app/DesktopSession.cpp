#include "app/DesktopSession.h"

#include <cstdlib>
#include <string_view>

namespace plumcrest {
namespace {

std::string_view environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

bool isWaylandSession()
{
    return environment("XDG_SESSION_TYPE") == "wayland" || !environment("WAYLAND_DISPLAY").empty();
}

DisplaySession displaySession()
{
    if (!isWaylandSession()) {
        return DisplaySession::x11;
    }
    const std::string_view platform = environment("QT_QPA_PLATFORM");
    const bool asksForWayland = platform.empty() || platform.starts_with("wayland");
    return asksForWayland && !environment("WAYLAND_DISPLAY").empty() ? DisplaySession::wayland
                                                                     : DisplaySession::xwayland;
}

}  // namespace plumcrest
