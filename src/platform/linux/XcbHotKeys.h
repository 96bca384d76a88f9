#pragma once

#include "platform/HotKeys.h"

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

#include <map>
#include <vector>

namespace plumcrest::x11 {

// Shortcuts as key grabs on the root window, one for each combination of the lock keys
// (CapsLock, NumLock) so a press counts whatever their state. Command is Super, Shift is Shift;
// the key is the one at the ANSI position the Carbon key code names. Presses arrive on the main
// thread through a native event filter; auto-repeat of a held shortcut counts once. When the
// keyboard mapping changes, every grab is made again for the new key codes.
//
// Off X11 (a Wayland session) nothing is grabbed and every registration is refused.
class XcbHotKeys : public HotKeys, private QAbstractNativeEventFilter {
public:
    XcbHotKeys();
    ~XcbHotKeys() override;
    XcbHotKeys(const XcbHotKeys&) = delete;
    XcbHotKeys& operator=(const XcbHotKeys&) = delete;

    std::optional<EventHotKeyRef> registerEventHotKey(std::uint32_t keyCode, std::uint32_t modifiers,
                                                      EventHotKeyID hotKeyID, std::uint32_t options) override;
    void unregisterEventHotKey(EventHotKeyRef ref) override;
    std::optional<EventHandlerRef> installEventHandler(PressHandler handler) override;

private:
    struct Grab {
        std::uint32_t carbonKeyCode;
        std::uint16_t x11Modifiers;
        xcb_keycode_t x11KeyCode = 0;
    };

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    std::vector<std::uint16_t> lockVariants() const;
    bool grab(Grab& grab);
    void ungrab(const Grab& grab);
    void regrabAll();

    xcb_connection_t* m_connection = nullptr;
    std::map<std::uint64_t, Grab> m_grabs;
    std::uint64_t m_nextRef = 1;
    std::vector<PressHandler> m_handlers;
    bool m_filterInstalled = false;
    // Key codes held down since their last press, so repeats of a held shortcut are dropped.
    std::map<xcb_keycode_t, xcb_timestamp_t> m_lastRelease;
    std::map<xcb_keycode_t, bool> m_held;
};

}  // namespace plumcrest::x11
