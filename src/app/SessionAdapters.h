#pragma once

#include "app/DesktopSession.h"
#include "platform/Clipboard.h"
#include "platform/Compositing.h"
#include "platform/CopyKeystroke.h"
#include "platform/GlobalShortcut.h"
#include "platform/SelectionSource.h"
#include "platform/SessionCapabilities.h"
#include "services/ShortcutRegistrar.h"

#include <memory>

namespace plumcrest {

// The adapters that depend on the kind of session: what reads the highlighted text, the
// clipboard, the copy keystroke, the global shortcut and whether windows are blended.
struct SessionAdapters {
    std::unique_ptr<SelectionSource> selection;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<CopyKeystroke> copyKeystroke;
    std::unique_ptr<GlobalShortcut> globalShortcut;
    std::unique_ptr<Compositing> compositing;
};

// The X11 ones on an X11 session and through XWayland, where they serve the X11 applications;
// the Wayland ones for a native Wayland client. Needs the QGuiApplication, with its desktop file
// name set to the application id.
SessionAdapters sessionAdapters(DisplaySession session);

// What reads the highlighted text in this session, also without a GUI application (the command
// line), where on Wayland only the compositor's data control can.
std::unique_ptr<SelectionSource> selectionSource(DisplaySession session);

// The session as the platform Qt runs on meets it. Needs the QGuiApplication.
DisplaySession runningSession();

// What the chosen adapters can do in the session: whose highlighted text the selection source
// reads, and whether the shortcut is the app's own grab, the desktop portal's, or the user's to bind.
SessionCapabilities sessionCapabilities(SelectionSource::Reach reach, GlobalShortcut::Binding binding,
                                        bool shortcutRefused, DisplaySession session);
SessionCapabilities sessionCapabilities(SelectionSource& selection, const ShortcutRegistrar& shortcut,
                                        DisplaySession session);

}  // namespace plumcrest
