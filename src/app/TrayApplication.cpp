#include "app/TrayApplication.h"

#include "model/AppLinkDestination.h"

#include <QApplication>
#include <QSystemTrayIcon>

#include <iostream>

namespace plumcrest {

TrayApplication::TrayApplication(AppViewModel& viewModel, PanelRequests& panelRequests, std::shared_ptr<Screens> screens,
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

TrayApplication::~TrayApplication()
{
    m_viewModel.setPanelShown({});
}

void TrayApplication::start()
{
    // A tray-only application: closing its last window must not end it, and none of its
    // windows opens at start.
    QApplication::setQuitOnLastWindowClosed(false);

    m_viewModel.bootstrap();

    m_panelWindow = std::make_unique<PanelWindow>(m_views.panel(m_viewModel), m_screens, m_panelKind);
    m_viewModel.setPanelShown([panel = m_panelWindow.get()] { return panel->isVisible(); });
    m_settingsWindow = std::make_unique<SettingsWindow>(m_views.settings(m_viewModel));
    m_helpWindow = std::make_unique<HelpWindow>(m_views.help());
    QPointer<AppViewModel> viewModel(&m_viewModel);
    m_trayIcon = std::make_unique<TrayIcon>(
        m_panelWindow.get(), m_settingsWindow.get(), m_helpWindow.get(),
        TrayIcon::Commands{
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
    connect(&m_panelRequests, &PanelRequests::closeRequested, this, &TrayApplication::closePanel);
    connect(&m_panelRequests, &PanelRequests::focusRequested, m_panelWindow.get(),
            &PanelWindow::focus);
}

void TrayApplication::showPanel(const std::optional<FloatingPanelRequest>& request)
{
    if (!m_panelWindow) {
        return;
    }
    std::optional<ScreenPoint> anchor;
    if (request) {
        anchor = request->screenPoint;
    }
    m_panelWindow->show(anchor);
}

void TrayApplication::closePanel()
{
    if (m_panelWindow) {
        m_panelWindow->close();
    }
}

QWidget* TrayApplication::windowForQuestions() const
{
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    // A click into the panel asks for the activation, which the window manager may not have
    // granted yet when the click's action asks its question.
    if (m_panelWindow && m_panelWindow->isVisible()) {
        return &m_panelWindow->panel();
    }
    return nullptr;
}

void TrayApplication::openSettings()
{
    if (m_settingsWindow) {
        m_settingsWindow->show();
    }
}

void TrayApplication::openHelp()
{
    if (m_helpWindow) {
        m_helpWindow->show();
    }
}

void TrayApplication::openAbout()
{
    if (!m_views.about) {
        m_viewModel.openURL(AppLinkDestination::about());
        return;
    }
    if (!m_aboutWindow) {
        m_aboutWindow = std::make_unique<AboutWindow>(m_views.about(m_viewModel));
    }
    m_aboutWindow->show();
}

void TrayApplication::reportMissingTray() const
{
    const std::string letter = m_viewModel.settings().shortcutKey()->displayName();
    std::cerr << "plumcrest: this desktop shows no tray icons. Highlight text and press Super+Shift+" << letter
              << " to capture it; run \"plumcrest settings\" or \"plumcrest help-window\" to open those windows.\n";
}

}  // namespace plumcrest
