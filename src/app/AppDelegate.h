#pragma once

#include "app/FloatingPanelController.h"
#include "app/HostedWindowController.h"
#include "app/StatusItemController.h"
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
class AppDelegate : public QObject {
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
    AppDelegate(AppViewModel& viewModel, PanelRequests& panelRequests, std::shared_ptr<Screens> screens, Views views,
                PanelWindowKind panelKind = PanelWindowKind::nearPointer,
                std::shared_ptr<LateTrayHost> lateTrayHost = nullptr, QObject* parent = nullptr);
    ~AppDelegate() override;

    void applicationDidFinishLaunching();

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

    FloatingPanelController* panelController() const { return m_panelController.get(); }
    StatusItemController* statusItemController() const { return m_statusItemController.get(); }
    SettingsWindowController* settingsWindowController() const { return m_settingsWindowController.get(); }
    HelpWindowController* helpWindowController() const { return m_helpWindowController.get(); }
    AboutWindowController* aboutWindowController() const { return m_aboutWindowController.get(); }

private:
    void reportMissingTray() const;

    // Destroyed in reverse: the status item, which refers to the others, goes first.
    std::unique_ptr<FloatingPanelController> m_panelController;
    std::unique_ptr<SettingsWindowController> m_settingsWindowController;
    std::unique_ptr<HelpWindowController> m_helpWindowController;
    std::unique_ptr<AboutWindowController> m_aboutWindowController;
    std::unique_ptr<StatusItemController> m_statusItemController;

    AppViewModel& m_viewModel;
    PanelRequests& m_panelRequests;
    PanelWindowKind m_panelKind;
    std::shared_ptr<Screens> m_screens;
    Views m_views;
    std::shared_ptr<LateTrayHost> m_lateTrayHost;
};

}  // namespace plumcrest
