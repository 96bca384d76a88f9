#include "app/SessionAdapters.h"

#include "platform/x11/X11Clipboard.h"
#include "platform/x11/X11Compositing.h"
#include "platform/x11/X11SelectionSource.h"
#include "platform/x11/XTestCopyKeystroke.h"
#include "platform/x11/XcbGlobalShortcut.h"

namespace plumcrest {

SessionAdapters sessionAdapters()
{
    return SessionAdapters{
        std::make_unique<x11::X11SelectionSource>(),
        std::make_unique<x11::X11Clipboard>(),
        std::make_unique<x11::XTestCopyKeystroke>(),
        std::make_unique<x11::XcbGlobalShortcut>(),
        std::make_unique<x11::X11Compositing>(),
    };
}

}  // namespace plumcrest
