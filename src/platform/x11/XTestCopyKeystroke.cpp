#include "platform/x11/XTestCopyKeystroke.h"

#include "platform/x11/TerminalEmulators.h"
#include "platform/x11/X11Desktop.h"
#include "platform/x11/X11Keymap.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace plumcrest::x11 {

namespace {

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

}  // namespace

CopyKeystroke::Result XTestCopyKeystroke::send()
{
    Display* display = applicationDisplay();
    if (!display || !hasXTest(display)) {
        return Result::unavailable;
    }
    releaseHeldKeys(display);
    if (terminalIsActive()) {
        return Result::notSentHere;
    }
    // Read afresh: the user may have switched the layout since the last copy.
    const X11Keymap keymap(applicationConnection());
    const auto control = keymap.keyWithSymbol(XKB_KEY_Control_L);
    const auto letter = keymap.keyTypingLetter('c');
    if (!control || !letter) {
        return Result::notSentHere;
    }
    XTestFakeKeyEvent(display, *control, True, CurrentTime);
    XTestFakeKeyEvent(display, *letter, True, CurrentTime);
    XTestFakeKeyEvent(display, *letter, False, CurrentTime);
    XTestFakeKeyEvent(display, *control, False, CurrentTime);
    XSync(display, False);
    return Result::sent;
}

}  // namespace plumcrest::x11
