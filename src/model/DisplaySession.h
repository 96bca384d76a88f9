#pragma once

namespace plumcrest {

// How the app meets the desktop it runs on.
enum class DisplaySession {
    x11,
    // A Wayland session, the app an X11 client of XWayland: QT_QPA_PLATFORM asks for another
    // platform than Wayland, or the compositor's socket is not named.
    xwayland,
    // A Wayland session, the app a native Wayland client.
    wayland,
};

}  // namespace plumcrest
