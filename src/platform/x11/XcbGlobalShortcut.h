#pragma once

#include "platform/GlobalShortcut.h"
#include "platform/x11/X11Keymap.h"

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

#include <map>
#include <optional>
#include <vector>

namespace plumcrest::x11 {

// Super+Shift+letter as key grabs on the root window, one for each combination of the lock keys
// (CapsLock, NumLock) so a press counts whatever their state. The key is the one that types the
// letter in the active layout; when the keymap or the layout changes, the grab moves to the key
// that types it now. Presses arrive on the main thread through a native event filter;
// auto-repeat of a held shortcut counts once.
//
// Off X11 (a Wayland session without XWayland) nothing is grabbed and every grab is refused.
class XcbGlobalShortcut : public GlobalShortcut, private QAbstractNativeEventFilter {
public:
    XcbGlobalShortcut();
    ~XcbGlobalShortcut() override;
    XcbGlobalShortcut(const XcbGlobalShortcut&) = delete;
    XcbGlobalShortcut& operator=(const XcbGlobalShortcut&) = delete;

    bool grab(ShortcutKey letter) override;
    void release() override;
    bool setPressHandler(PressHandler handler) override;

    // The key code grabbed now, if any.
    std::optional<xcb_keycode_t> grabbedKeyCode() const;

private:
    struct Grab {
        ShortcutKey letter;
        xcb_keycode_t keyCode = 0;
        // The modifier sets grabbed; empty while the letter has no key or the grab was refused.
        std::vector<std::uint16_t> modifierSets;
    };

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    bool handleKey(const xcb_generic_event_t* event);
    bool isKeyboardChange(const xcb_generic_event_t* event);
    void followKeyboard();
    std::uint16_t numLockMask() const;
    std::vector<std::uint16_t> modifierSets() const;
    std::optional<xcb_keycode_t> keyForLetter(ShortcutKey letter) const;
    bool grabKey(Grab& grab);
    void ungrabKey(Grab& grab);

    xcb_connection_t* m_connection = nullptr;
    X11Keymap m_keymap;
    std::optional<Grab> m_grab;
    PressHandler m_handler;
    bool m_filterInstalled = false;
    // Key codes held down since their last press, so repeats of a held shortcut are dropped.
    std::map<xcb_keycode_t, xcb_timestamp_t> m_lastRelease;
    std::map<xcb_keycode_t, bool> m_held;
};

}  // namespace plumcrest::x11
