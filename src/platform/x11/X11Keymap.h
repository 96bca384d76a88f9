#pragma once

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace plumcrest::x11 {

// The X server's keyboard as it is now: its keymap and the layout the user has locked (the one
// the desktop's layout indicator shows), read through xkbcommon.
class X11Keymap {
public:
    // Reads the keyboard over the connection; invalid when the server has no usable XKB.
    explicit X11Keymap(xcb_connection_t* connection);

    bool isValid() const { return m_keymap != nullptr; }
    xkb_layout_index_t activeLayout() const { return m_activeLayout; }

    std::optional<xcb_keycode_t> keyTypingLetter(char letter) const;
    std::optional<xcb_keycode_t> keyWithSymbol(xkb_keysym_t symbol) const;

    // The first event number of the XKB extension on the connection, 0 without it.
    std::uint8_t firstXkbEvent() const { return m_firstXkbEvent; }

private:
    struct ContextDeleter {
        void operator()(xkb_context* context) const { xkb_context_unref(context); }
    };
    struct KeymapDeleter {
        void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
    };

    std::unique_ptr<xkb_context, ContextDeleter> m_context;
    std::unique_ptr<xkb_keymap, KeymapDeleter> m_keymap;
    xkb_layout_index_t m_activeLayout = 0;
    std::uint8_t m_firstXkbEvent = 0;
};

}  // namespace plumcrest::x11
