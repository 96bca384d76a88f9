// Tells whether another client holds Super+Shift+KEYCODE as a key grab on the root window, by
// trying to grab it for a moment: the X protocol has no way to ask.
//   plumcrest_grab_probe KEYCODE    exit 0: held by another client, 1: free, 2: no display
//
// A free key is grabbed and released at once; a client asking for it in that moment would be
// refused, so the end-to-end test only probes keys the app has no reason to ask for.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s KEYCODE\n", argv[0]);
        return 2;
    }
    const auto keyCode = static_cast<xcb_keycode_t>(std::stoi(argv[1]));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    constexpr std::uint16_t superShift = XCB_MOD_MASK_4 | XCB_MOD_MASK_SHIFT;
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_grab_key_checked(connection, 1, root, superShift, keyCode, XCB_GRAB_MODE_ASYNC,
                                         XCB_GRAB_MODE_ASYNC));
    const bool held = error != nullptr;
    std::free(error);
    if (!held) {
        xcb_ungrab_key(connection, keyCode, root, superShift);
    }
    xcb_disconnect(connection);
    return held ? 0 : 1;
}
