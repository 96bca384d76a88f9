#pragma once

#include "app/FloatingPanelController.h"
#include "app/HostedWindowController.h"
#include "platform/LateTrayHost.h"

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

namespace plumcrest {

// The tray item: a left click toggles the panel under it, a right click closes the panel and
// opens the menu, which is the item's own, so hosts that draw menus themselves get it too.
// Offered as well to tray hosts that start later on the session bus, when there are such.
// The controllers are referred to weakly; a command whose target is gone does nothing.
class StatusItemController : public QObject {
    Q_OBJECT

public:
    // What the menu asks of the view model.
    struct Commands {
        std::function<void()> openAbout;
        std::function<void()> openBugReport;
    };

    StatusItemController(FloatingPanelController* panelController, SettingsWindowController* settingsWindowController,
                         HelpWindowController* helpWindowController, Commands commands,
                         std::shared_ptr<LateTrayHost> lateTrayHost = nullptr, QObject* parent = nullptr);
    ~StatusItemController() override;

    // The calendar-with-plus image of the item.
    static QIcon statusIcon();
    // The item's icon: the monochrome one installed in the icon theme, which the desktop's theme
    // may restyle, and the drawn image where the theme has none.
    static QIcon trayIcon();

    QSystemTrayIcon& statusItem() { return m_statusItem; }
    QMenu* contextMenu() const { return m_menu.get(); }

    void handleStatusItemClick(QSystemTrayIcon::ActivationReason reason);

    void openHelp();
    void openAbout();
    void openBugReport();
    void openSettings();
    void quitApp();

private:
    void buildMenu();
    void showContextMenu();
    std::optional<ScreenRect> itemFrame() const;

    QSystemTrayIcon m_statusItem;
    QPointer<FloatingPanelController> m_panelController;
    QPointer<SettingsWindowController> m_settingsWindowController;
    QPointer<HelpWindowController> m_helpWindowController;
    Commands m_commands;
    std::unique_ptr<QMenu> m_menu;
    std::shared_ptr<LateTrayHost> m_lateTrayHost;
};

}  // namespace plumcrest
