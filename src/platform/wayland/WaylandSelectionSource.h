#pragma once

#include "platform/SelectionSource.h"
#include "platform/wayland/DataControlReader.h"
#include "platform/wayland/FocusedSelectionReader.h"

namespace plumcrest::wayland {

// The highlighted text on a native Wayland session: the seat's primary selection, read through
// the compositor's data control where it offers it (without focus, so at once), else as the
// focused client once the panel, which opens first, has the focus. Without a GUI application
// (the command line) only data control can read it.
class WaylandSelectionSource : public SelectionSource {
public:
    enum class Way {
        dataControl,
        // Only while a window of the app has the focus.
        focusedRead,
        none,
    };

    // With ignoreDataControl the focused read serves even where data control is offered, so
    // that path can be tried on any compositor.
    explicit WaylandSelectionSource(bool ignoreDataControl = false);

    Reading highlightedText() override;
    bool isAvailable() override { return m_way != Way::none; }
    Reach reach() override;
    // Nothing to allow: reading the selection needs no permission on Wayland.

    Way way() const { return m_way; }

private:
    DataControlReader m_dataControl;
    FocusedSelectionReader m_focused;
    Way m_way;
};

}  // namespace plumcrest::wayland
