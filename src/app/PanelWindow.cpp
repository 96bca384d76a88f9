#include "app/PanelWindow.h"

#include "app/QtWindowGeometry.h"

namespace plumcrest {

PanelWindow::PanelWindow(QWidget* content, std::shared_ptr<Screens> screens,
                                                 PanelWindowKind kind, QObject* parent)
    : QObject(parent)
    , m_panel(std::make_unique<QuickEventPanel>(content, kind))
    , m_screens(std::move(screens))
    , m_kind(kind)
{
    setPanelSize(panelSize);
}

void PanelWindow::setPanelSize(PanelSize size)
{
    // A fixed size also tells tiling compositors to float the window.
    m_panel->setFixedSize(static_cast<int>(size.width), static_cast<int>(size.height));
}

PanelWindow::~PanelWindow() = default;

void PanelWindow::show(std::optional<ScreenPoint> near)
{
    const ScreenPoint point = near.value_or(m_screens->mouseLocation());
    const std::vector<ScreenInfo> screens = m_screens->screens();
    const std::optional<ScreenInfo> mainScreen = m_screens->mainScreen();
    // Where the compositor chooses the place, the pointer's screen is still the best guess.
    const PanelSize size = panelSizeFor(point, screens, mainScreen, panelSize);
    setPanelSize(size);
    if (m_kind == PanelWindowKind::byCompositor) {
        m_panel->show();
        m_panel->raise();
        m_panel->activateWindow();
        return;
    }
    const ScreenPoint origin = panelOrigin(point, screens, mainScreen, size);
    m_panel->setGeometry(toQtGeometry({origin.x, origin.y, size.width, size.height}));
    m_panel->show();
    m_panel->raise();
}

void PanelWindow::focus()
{
    if (m_panel->isVisible()) {
        m_panel->takeFocus();
    }
}

void PanelWindow::close()
{
    m_panel->hide();
}

void PanelWindow::toggleFromTrayIcon(std::optional<ScreenRect> iconFrame)
{
    if (m_panel->isVisible()) {
        m_panel->hide();
        return;
    }
    if (!iconFrame) {
        show(std::nullopt);
        return;
    }
    show(trayIconAnchor(*iconFrame));
}

bool PanelWindow::isVisible() const
{
    return m_panel->isVisible();
}

}  // namespace plumcrest
