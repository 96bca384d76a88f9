#include "platform/x11/X11Compositing.h"

#include "platform/x11/X11Desktop.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <string>

namespace plumcrest::x11 {

bool X11Compositing::blendsWindows() const
{
    xcb_connection_t* connection = applicationConnection();
    Display* display = applicationDisplay();
    if (!connection || !display) {
        return false;
    }
    // The selection is per screen; the app's windows live on the default one.
    const std::string selection = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    const xcb_atom_t atom = internAtom(connection, selection.c_str());
    if (atom == XCB_ATOM_NONE) {
        return false;
    }
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom), nullptr);
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}

}  // namespace plumcrest::x11
