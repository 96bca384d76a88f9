#pragma once

#include "platform/Clipboard.h"
#include "platform/Compositing.h"
#include "platform/CopyKeystroke.h"
#include "platform/GlobalShortcut.h"
#include "platform/SelectionSource.h"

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

// The X11 ones, on a Wayland session too, where they serve the X11 applications through
// XWayland. Needs the QGuiApplication.
SessionAdapters sessionAdapters();

}  // namespace plumcrest
