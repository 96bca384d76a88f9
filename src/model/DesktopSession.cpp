#include "model/DesktopSession.h"

#include <cstdlib>
#include <string_view>

namespace plumcrest {

bool isWaylandSession()
{
    const char* type = std::getenv("XDG_SESSION_TYPE");
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return (type && std::string_view(type) == "wayland") || (display && *display);
}

}  // namespace plumcrest
