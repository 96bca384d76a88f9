#include "platform/x11/X11Desktop.h"

#include <QGuiApplication>

#include <xcb/res.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace plumcrest::x11 {

namespace {

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

QNativeInterface::QX11Application* x11Application()
{
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

}  // namespace

xcb_connection_t* applicationConnection()
{
    auto* x11 = x11Application();
    return x11 ? x11->connection() : nullptr;
}

_XDisplay* applicationDisplay()
{
    auto* x11 = x11Application();
    return x11 ? x11->display() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t rootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

bool isXWayland(xcb_connection_t* connection)
{
    constexpr std::string_view extension = "XWAYLAND";
    const auto cookie = xcb_query_extension(connection, extension.size(), extension.data());
    const Reply<xcb_query_extension_reply_t> reply(xcb_query_extension_reply(connection, cookie, nullptr));
    return reply && reply->present;
}

std::optional<xcb_window_t> activeWindow(xcb_connection_t* connection)
{
    const xcb_atom_t property = internAtom(connection, "_NET_ACTIVE_WINDOW");
    const auto cookie = xcb_get_property(connection, 0, rootWindow(connection), property, XCB_ATOM_WINDOW, 0, 1);
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply.get()) < 4) {
        return std::nullopt;
    }
    const auto window = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    if (window == XCB_WINDOW_NONE) {
        return std::nullopt;
    }
    return window;
}

std::string windowClass(xcb_connection_t* connection, xcb_window_t window)
{
    const auto cookie = xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->type != XCB_ATOM_STRING) {
        return {};
    }
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

ClientIdentity clientOf(xcb_connection_t* connection, xcb_window_t window)
{
    ClientIdentity identity;
    const xcb_res_client_id_spec_t specs[] = {
        {window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID},
        {window, XCB_RES_CLIENT_ID_MASK_CLIENT_XID},
    };
    const auto cookie = xcb_res_query_client_ids(connection, 2, specs);
    const Reply<xcb_res_query_client_ids_reply_t> reply(xcb_res_query_client_ids_reply(connection, cookie, nullptr));
    if (!reply) {
        return identity;
    }
    for (auto it = xcb_res_query_client_ids_ids_iterator(reply.get()); it.rem > 0; xcb_res_client_id_value_next(&it)) {
        if (xcb_res_client_id_value_value_length(it.data) < 1) {
            continue;
        }
        const std::uint32_t value = *xcb_res_client_id_value_value(it.data);
        if (it.data->spec.mask == XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) {
            identity.pid = value;
        } else if (it.data->spec.mask == XCB_RES_CLIENT_ID_MASK_CLIENT_XID) {
            identity.clientXid = value;
        }
    }
    return identity;
}

}  // namespace plumcrest::x11
