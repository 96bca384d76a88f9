// Prints what the adapters the tray app chooses in this session can do, as the Help card tells it:
// "selection <reach>" and "shortcut <binding>", one a line.
#include "app/SessionAdapters.h"

#include <plumcrest/BuildConfig.h>

#include <QGuiApplication>

#include <iostream>

namespace {

using plumcrest::SessionCapabilities;

const char* name(SessionCapabilities::Selection selection)
{
    switch (selection) {
    case SessionCapabilities::Selection::available:
        return "available";
    case SessionCapabilities::Selection::x11ApplicationsOnly:
        return "x11ApplicationsOnly";
    case SessionCapabilities::Selection::whilePanelOpen:
        return "whilePanelOpen";
    case SessionCapabilities::Selection::unavailable:
        break;
    }
    return "unavailable";
}

const char* name(SessionCapabilities::Shortcut shortcut)
{
    switch (shortcut) {
    case SessionCapabilities::Shortcut::grabbed:
        return "grabbed";
    case SessionCapabilities::Shortcut::desktopPortal:
        return "desktopPortal";
    case SessionCapabilities::Shortcut::desktopSettings:
        break;
    }
    return "desktopSettings";
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromUtf8(plumcrest::build::kAppId.data(),
                                                          static_cast<qsizetype>(plumcrest::build::kAppId.size())));
    const plumcrest::DisplaySession session = plumcrest::runningSession();
    plumcrest::SessionAdapters adapters = plumcrest::sessionAdapters(session);
    const plumcrest::ShortcutRegistrar shortcut(std::move(adapters.globalShortcut));
    const SessionCapabilities capabilities = plumcrest::sessionCapabilities(*adapters.selection, shortcut, session);
    std::cout << "selection " << name(capabilities.selection) << "\nshortcut " << name(capabilities.shortcut) << '\n';
    return 0;
}
