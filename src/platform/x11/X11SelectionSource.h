#pragma once

#include "platform/SelectionSource.h"
#include "platform/x11/SelectionReader.h"

#include <chrono>

namespace plumcrest::x11 {

// On X11 the highlighted text is the PRIMARY selection, whoever holds it: an application, a
// terminal, or a tool like xclip; the application the user has since switched from included, so
// that a command typed in a terminal converts what was highlighted elsewhere. Reading it costs at
// most the timeout, however the owner behaves.
class X11SelectionSource : public SelectionSource {
public:
    explicit X11SelectionSource(std::chrono::milliseconds timeout = SelectionReader::defaultTimeout);

    Reading highlightedText() override;
    // Available on an X11 session (XWayland included).
    bool isAvailable() override;
    // Every application's, but only the X11 ones' where the X server is XWayland.
    Reach reach() override;
    // X11 has no permission to grant: nothing to ask for.

private:
    SelectionReader m_reader;
    std::chrono::milliseconds m_timeout;
};

}  // namespace plumcrest::x11
