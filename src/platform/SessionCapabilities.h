#pragma once

namespace plumcrest {

// What this session lets Plumcrest do, as the chosen adapters know it: how the highlighted text
// can be read, and how the global shortcut reaches the app.
struct SessionCapabilities {
    enum class Selection {
        available,            // X11, or Wayland with a data-control protocol
        x11ApplicationsOnly,  // XWayland: only X11 applications' selections are visible
        whilePanelOpen,       // Wayland without data control: read once the panel has focus
        unavailable,
    };
    enum class Shortcut {
        grabbed,           // the app holds Super+Shift+letter itself
        desktopPortal,     // bound through the desktop's global shortcuts portal
        desktopSettings,   // no grab and no portal: the user binds "plumcrest capture" themselves
    };

    Selection selection = Selection::available;
    Shortcut shortcut = Shortcut::grabbed;

    friend bool operator==(const SessionCapabilities&, const SessionCapabilities&) = default;
};

}  // namespace plumcrest
