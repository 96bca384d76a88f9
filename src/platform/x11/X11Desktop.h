#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <string>

struct _XDisplay;

namespace plumcrest::x11 {

// The application's own X connection (Qt's xcb platform), or null when not running on X11.
xcb_connection_t* applicationConnection();
_XDisplay* applicationDisplay();

// Queries about the desktop, on any connection to the same server.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);
xcb_window_t rootWindow(xcb_connection_t* connection);
// Whether the X server is XWayland, which a Wayland compositor runs for its X11 clients.
bool isXWayland(xcb_connection_t* connection);
// The window the window manager says is active (_NET_ACTIVE_WINDOW), or nothing.
std::optional<xcb_window_t> activeWindow(xcb_connection_t* connection);
// Both parts of WM_CLASS, instance then class, separated by a NUL as on the wire.
std::string windowClass(xcb_connection_t* connection, xcb_window_t window);

// The client that created a resource: its process id where the server knows it, and its XID base.
struct ClientIdentity {
    std::optional<std::uint32_t> pid;
    std::optional<std::uint32_t> clientXid;
};
ClientIdentity clientOf(xcb_connection_t* connection, xcb_window_t window);

}  // namespace plumcrest::x11
