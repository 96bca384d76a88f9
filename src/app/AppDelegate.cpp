#include "app/AppDelegate.h"

#include "model/AppLinkDestination.h"

#include <QApplication>
#include <QSystemTrayIcon>

#include <iostream>

namespace plumcrest {

AppDelegate::AppDelegate(AppViewModel& viewModel, PanelRequests& panelRequests, std::shared_ptr<Screens> screens,
                         Views views, PanelWindowKind panelKind, std::shared_ptr<LateTrayHost> lateTrayHost,
                         QObject* parent)
    : QObject(parent)
    , m_viewModel(viewModel)
    , m_panelRequests(panelRequests)
    , m_panelKind(panelKind)
    , m_screens(std::move(screens))
    , m_views(std::move(views))
    , m_lateTrayHost(std::move(lateTrayHost))
{
}

AppDelegate::~AppDelegate()
{
    m_viewModel.setPanelShown({});
}

void AppDelegate::applicationDidFinishLaunching()
{
    // A tray-only application: closing its last window must not end it, and none of its
    // windows opens at start.
    QApplication::setQuitOnLastWindowClosed(false);

    m_viewModel.bootstrap();

    m_panelController = std::make_unique<FloatingPanelController>(m_views.panel(m_viewModel), m_screens, m_panelKind);
    m_viewModel.setPanelShown([panel = m_panelController.get()] { return panel->isVisible(); });
    m_settingsWindowController = std::make_unique<SettingsWindowController>(m_views.settings(m_viewModel));
    m_helpWindowController = std::make_unique<HelpWindowController>(m_views.help());
    QPointer<AppViewModel> viewModel(&m_viewModel);
    m_statusItemController = std::make_unique<StatusItemController>(
        m_panelController.get(), m_settingsWindowController.get(), m_helpWindowController.get(),
        StatusItemController::Commands{
            [this] { openAbout(); },
            [viewModel] {
                if (viewModel) {
                    viewModel->openBugReport();
                }
            }},
        std::move(m_lateTrayHost));
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        // Started from the launcher on such a desktop, the app would otherwise show nothing at all.
        m_viewModel.trayIconShown = false;
        reportMissingTray();
        openSettings();
    }

    connect(&m_panelRequests, &PanelRequests::showRequested, this,
            [this](const FloatingPanelRequest& request) { showPanel(request); });
    connect(&m_panelRequests, &PanelRequests::closeRequested, this, &AppDelegate::closePanel);
    connect(&m_panelRequests, &PanelRequests::focusRequested, m_panelController.get(),
            &FloatingPanelController::focus);
}

void AppDelegate::showPanel(const std::optional<FloatingPanelRequest>& request)
{
    if (!m_panelController) {
        return;
    }
    std::optional<ScreenPoint> anchor;
    if (request) {
        anchor = request->screenPoint;
    }
    m_panelController->show(anchor);
}

void AppDelegate::closePanel()
{
    if (m_panelController) {
        m_panelController->close();
    }
}

QWidget* AppDelegate::windowForQuestions() const
{
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    // A click into the panel asks for the activation, which the window manager may not have
    // granted yet when the click's action asks its question.
    if (m_panelController && m_panelController->isVisible()) {
        return &m_panelController->panel();
    }
    return nullptr;
}

void AppDelegate::openSettings()
{
    if (m_settingsWindowController) {
        m_settingsWindowController->show();
    }
}

void AppDelegate::openHelp()
{
    if (m_helpWindowController) {
        m_helpWindowController->show();
    }
}

void AppDelegate::openAbout()
{
    if (!m_views.about) {
        m_viewModel.openURL(AppLinkDestination::about());
        return;
    }
    if (!m_aboutWindowController) {
        m_aboutWindowController = std::make_unique<AboutWindowController>(m_views.about(m_viewModel));
    }
    m_aboutWindowController->show();
}

void AppDelegate::reportMissingTray() const
{
    const std::string letter = m_viewModel.settings().shortcutKey()->displayName();
    std::cerr << "plumcrest: this desktop shows no tray icons. Highlight text and press Super+Shift+" << letter
              << " to capture it; run \"plumcrest settings\" or \"plumcrest help-window\" to open those windows.\n";
}

}  // namespace plumcrest
