#include "platform/x11/X11Keymap.h"

#include "platform/x11/LayoutKeys.h"

#include <xkbcommon/xkbcommon-x11.h>

namespace plumcrest::x11 {

namespace {

struct StateDeleter {
    void operator()(xkb_state* state) const { xkb_state_unref(state); }
};

// xkbcommon numbers keys as X does; X key codes are one byte.
std::optional<xcb_keycode_t> x11KeyCode(std::optional<xkb_keycode_t> key)
{
    if (!key || *key > 255) {
        return std::nullopt;
    }
    return static_cast<xcb_keycode_t>(*key);
}

}  // namespace

X11Keymap::X11Keymap(xcb_connection_t* connection)
{
    if (!connection
        || !xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                        XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &m_firstXkbEvent,
                                        nullptr)) {
        return;
    }
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    m_context.reset(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    if (device < 0 || !m_context) {
        return;
    }
    m_keymap.reset(xkb_x11_keymap_new_from_device(m_context.get(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!m_keymap) {
        return;
    }
    const std::unique_ptr<xkb_state, StateDeleter> state(
        xkb_x11_state_new_from_device(m_keymap.get(), connection, device));
    if (state) {
        m_activeLayout = xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_LOCKED);
    }
}

std::optional<xcb_keycode_t> X11Keymap::keyTypingLetter(char letter) const
{
    return x11KeyCode(x11::keyTypingLetter(m_keymap.get(), m_activeLayout, letter));
}

std::optional<xcb_keycode_t> X11Keymap::keyWithSymbol(xkb_keysym_t symbol) const
{
    return x11KeyCode(x11::keyWithSymbol(m_keymap.get(), symbol));
}

}  // namespace plumcrest::x11
