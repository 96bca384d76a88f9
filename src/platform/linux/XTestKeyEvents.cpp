#include "platform/linux/XTestKeyEvents.h"

#include "platform/linux/AnsiKeyPositions.h"
#include "platform/linux/TerminalEmulators.h"
#include "platform/linux/X11Desktop.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

namespace plumcrest::x11 {

namespace {

class XTestSource : public EventSource {
};

bool hasXTest(Display* display)
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    return XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor) == True;
}

void releaseHeldKeys(Display* display)
{
    std::array<char, 32> keys{};
    XQueryKeymap(display, keys.data());
    for (unsigned keyCode = 8; keyCode < 256; ++keyCode) {
        if (keys[keyCode / 8] & (1 << (keyCode % 8))) {
            XTestFakeKeyEvent(display, keyCode, False, CurrentTime);
        }
    }
    XSync(display, False);
}

// The short name of a process (/proc/PID/comm), or empty.
std::string processName(std::uint32_t pid)
{
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

// The active window may be one without WM_CLASS of a terminal's own (a child of the toplevel, or
// a window made before it), so the class of its ancestors and the name of its process count too.
bool terminalIsActive()
{
    xcb_connection_t* connection = applicationConnection();
    const auto active = activeWindow(connection);
    if (!active) {
        return false;
    }
    const xcb_window_t root = rootWindow(connection);
    for (xcb_window_t window = *active; window != XCB_WINDOW_NONE && window != root;) {
        if (isTerminalEmulatorClass(windowClass(connection, window))) {
            return true;
        }
        const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
        window = tree ? tree->parent : xcb_window_t{XCB_WINDOW_NONE};
    }
    const auto pid = clientOf(connection, *active).pid;
    return pid && isTerminalEmulatorClass(processName(*pid));
}

// The X modifier keys standing for the flags, in the order they go down.
const std::array<std::pair<EventFlags, KeySym>, 3> modifierKeys{{
    {eventFlagMaskCommand | eventFlagMaskControl, XK_Control_L},
    {eventFlagMaskShift, XK_Shift_L},
    {eventFlagMaskAlternate, XK_Alt_L},
}};

}  // namespace

std::unique_ptr<EventSource> XTestKeyEvents::createEventSource(EventSourceStateID)
{
    Display* display = applicationDisplay();
    if (!display || !hasXTest(display)) {
        return nullptr;
    }
    releaseHeldKeys(display);
    return std::make_unique<XTestSource>();
}

std::optional<KeyboardEvent> XTestKeyEvents::createKeyboardEvent(EventSource&, VirtualKeyCode keyCode, bool keyDown)
{
    if (!x11KeyCodeForCarbonKeyCode(applicationDisplay(), keyCode) || terminalIsActive()) {
        return std::nullopt;
    }
    return KeyboardEvent{keyCode, keyDown, 0};
}

void XTestKeyEvents::post(EventTapLocation, const KeyboardEvent& event)
{
    Display* display = applicationDisplay();
    const auto keyCode = x11KeyCodeForCarbonKeyCode(display, event.keyCode);
    if (!keyCode) {
        return;
    }
    if (event.keyDown) {
        for (const auto& [flags, keySym] : modifierKeys) {
            if (event.flags & flags) {
                XTestFakeKeyEvent(display, XKeysymToKeycode(display, keySym), True, CurrentTime);
            }
        }
        XTestFakeKeyEvent(display, *keyCode, True, CurrentTime);
    } else {
        XTestFakeKeyEvent(display, *keyCode, False, CurrentTime);
        for (auto it = modifierKeys.rbegin(); it != modifierKeys.rend(); ++it) {
            if (event.flags & it->first) {
                XTestFakeKeyEvent(display, XKeysymToKeycode(display, it->second), False, CurrentTime);
            }
        }
    }
    XSync(display, False);
}

}  // namespace plumcrest::x11
