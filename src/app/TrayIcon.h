#pragma once

#include "app/PanelWindow.h"
#include "app/AppWindow.h"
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
class TrayIcon : public QObject {
    Q_OBJECT

public:
    // What the menu asks of the view model.
    struct Commands {
        std::function<void()> openAbout;
        std::function<void()> openBugReport;
    };

    TrayIcon(PanelWindow* panelWindow, SettingsWindow* settingsWindow,
                         HelpWindow* helpWindow, Commands commands,
                         std::shared_ptr<LateTrayHost> lateTrayHost = nullptr, QObject* parent = nullptr);
    ~TrayIcon() override;

    // The calendar-with-plus image of the item.
    static QIcon drawnIcon();
    // The item's icon: the monochrome one installed in the icon theme, which the desktop's theme
    // may restyle, and the drawn image where the theme has none.
    static QIcon themedIcon();

    QSystemTrayIcon& systemTrayIcon() { return m_systemTrayIcon; }
    QMenu* contextMenu() const { return m_menu.get(); }

    void handleActivation(QSystemTrayIcon::ActivationReason reason);

    void openHelp();
    void openAbout();
    void openBugReport();
    void openSettings();
    void quitApp();

private:
    void buildMenu();
    void showContextMenu();
    std::optional<ScreenRect> iconFrame() const;

    QSystemTrayIcon m_systemTrayIcon;
    QPointer<PanelWindow> m_panelWindow;
    QPointer<SettingsWindow> m_settingsWindow;
    QPointer<HelpWindow> m_helpWindow;
    Commands m_commands;
    std::unique_ptr<QMenu> m_menu;
    std::shared_ptr<LateTrayHost> m_lateTrayHost;
};

}  // namespace plumcrest
