#pragma once

namespace plumcrest {

// A Wayland session: global key grabs and reading other applications' selections do not work
// there for X11 clients; natively, only through the compositor's and the desktop's own ways.
bool isWaylandSession();

// How the app meets the desktop it runs on.
enum class DisplaySession {
    x11,
    // A Wayland session, the app an X11 client of XWayland: QT_QPA_PLATFORM asks for another
    // platform than Wayland, or the compositor's socket is not named.
    xwayland,
    // A Wayland session, the app a native Wayland client.
    wayland,
};

// From the environment, as Qt's platform is chosen from it.
DisplaySession displaySession();

}  // namespace plumcrest
