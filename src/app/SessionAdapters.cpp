#include "app/SessionAdapters.h"

#include "platform/wayland/NoCopyKeystroke.h"
#include "platform/wayland/PortalGlobalShortcut.h"
#include "platform/wayland/WaylandCompositing.h"
#include "platform/wayland/WaylandSelectionSource.h"
#include "platform/x11/X11Clipboard.h"
#include "platform/x11/X11Compositing.h"
#include "platform/x11/X11SelectionSource.h"
#include "platform/x11/XTestCopyKeystroke.h"
#include "platform/x11/XcbGlobalShortcut.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace plumcrest {

std::unique_ptr<SelectionSource> selectionSource(DisplaySession session)
{
    if (session == DisplaySession::wayland) {
        // For trying the focused read on a compositor that offers data control.
        const bool ignoreDataControl = qEnvironmentVariableIntValue("PLUMCREST_IGNORE_DATA_CONTROL") == 1;
        return std::make_unique<wayland::WaylandSelectionSource>(ignoreDataControl);
    }
    return std::make_unique<x11::X11SelectionSource>();
}

SessionAdapters sessionAdapters(DisplaySession session)
{
    if (session == DisplaySession::wayland) {
        return SessionAdapters{
            selectionSource(session),
            // Only the copy fallback reads the clipboard, and Wayland has no copy keystroke.
            std::make_unique<x11::X11Clipboard>(),
            std::make_unique<wayland::NoCopyKeystroke>(),
            std::make_unique<wayland::PortalGlobalShortcut>(QDBusConnection::sessionBus(),
                                                            QGuiApplication::desktopFileName()),
            std::make_unique<wayland::WaylandCompositing>(),
        };
    }
    return SessionAdapters{
        selectionSource(session),
        std::make_unique<x11::X11Clipboard>(),
        std::make_unique<x11::XTestCopyKeystroke>(),
        std::make_unique<x11::XcbGlobalShortcut>(),
        std::make_unique<x11::X11Compositing>(),
    };
}

DisplaySession runningSession()
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return DisplaySession::wayland;
    }
    return isWaylandSession() ? DisplaySession::xwayland : DisplaySession::x11;
}

SessionCapabilities sessionCapabilities(SelectionSource::Reach reach, GlobalShortcut::Binding binding,
                                        bool shortcutRefused, DisplaySession session)
{
    using Selection = SessionCapabilities::Selection;
    using Shortcut = SessionCapabilities::Shortcut;
    SessionCapabilities capabilities;
    switch (reach) {
    case SelectionSource::Reach::everyApplication:
        capabilities.selection = Selection::available;
        break;
    case SelectionSource::Reach::x11ApplicationsOnly:
        capabilities.selection = Selection::x11ApplicationsOnly;
        break;
    case SelectionSource::Reach::whenPanelOpens:
        capabilities.selection = Selection::whilePanelOpen;
        break;
    case SelectionSource::Reach::none:
        capabilities.selection = Selection::unavailable;
        break;
    }
    if (binding == GlobalShortcut::Binding::desktopPortal) {
        // A portal that refused (or that this desktop lacks) leaves the binding to the user.
        capabilities.shortcut = shortcutRefused ? Shortcut::desktopSettings : Shortcut::desktopPortal;
    } else {
        // Through XWayland a key grab reaches only the X11 applications' key presses.
        capabilities.shortcut = session == DisplaySession::xwayland ? Shortcut::desktopSettings : Shortcut::grabbed;
    }
    return capabilities;
}

SessionCapabilities sessionCapabilities(SelectionSource& selection, const ShortcutRegistrar& shortcut,
                                        DisplaySession session)
{
    return sessionCapabilities(selection.reach(), shortcut.binding(), shortcut.shortcutRefused(), session);
}

}  // namespace plumcrest
