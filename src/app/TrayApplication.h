#pragma once

#include "app/PanelWindow.h"
#include "app/AppWindow.h"
#include "app/TrayIcon.h"
#include "platform/LateTrayHost.h"
#include "platform/Screens.h"
#include "state/AppViewModel.h"
#include "state/PanelRequests.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace plumcrest {

// Builds the shell once launching has finished and turns the panel requests into calls on the
// panel controller. It is the only owner of the controllers, which live until it goes.
class TrayApplication : public QObject {
    Q_OBJECT

public:
    // The view trees, each made once when its window is created; without an About view, About
    // opens the web site.
    struct Views {
        std::function<QWidget*(AppViewModel&)> panel;
        std::function<QWidget*(AppViewModel&)> settings;
        std::function<QWidget*()> help;
        std::function<QWidget*(AppViewModel&)> about;
    };

    // The late tray host, when there is one, also shows the tray item; the item takes it over.
    TrayApplication(AppViewModel& viewModel, PanelRequests& panelRequests, std::shared_ptr<Screens> screens, Views views,
                PanelWindowKind panelKind = PanelWindowKind::nearPointer,
                std::shared_ptr<LateTrayHost> lateTrayHost = nullptr, QObject* parent = nullptr);
    ~TrayApplication() override;

    void start();

    // Near the request's point; without a request, near the pointer.
    void showPanel(const std::optional<FloatingPanelRequest>& request);
    void closePanel();

    // The window a question of the app (the calendar consent) opens over, so that it is stacked
    // above that window and the window stays while it is asked: the active one of the app, else
    // the panel when it is shown; none when the app shows no window.
    QWidget* windowForQuestions() const;

    // Requests from later starts and subcommands; nothing happens before launching has finished.
    void openSettings();
    void openHelp();
    void openAbout();

    PanelWindow* panelWindow() const { return m_panelWindow.get(); }
    TrayIcon* trayIcon() const { return m_trayIcon.get(); }
    SettingsWindow* settingsWindow() const { return m_settingsWindow.get(); }
    HelpWindow* helpWindow() const { return m_helpWindow.get(); }
    AboutWindow* aboutWindow() const { return m_aboutWindow.get(); }

private:
    void reportMissingTray() const;

    // Destroyed in reverse: the tray icon, which refers to the others, goes first.
    std::unique_ptr<PanelWindow> m_panelWindow;
    std::unique_ptr<SettingsWindow> m_settingsWindow;
    std::unique_ptr<HelpWindow> m_helpWindow;
    std::unique_ptr<AboutWindow> m_aboutWindow;
    std::unique_ptr<TrayIcon> m_trayIcon;

    AppViewModel& m_viewModel;
    PanelRequests& m_panelRequests;
    PanelWindowKind m_panelKind;
    std::shared_ptr<Screens> m_screens;
    Views m_views;
    std::shared_ptr<LateTrayHost> m_lateTrayHost;
};

}  // namespace plumcrest
