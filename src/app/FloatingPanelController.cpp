#include "app/FloatingPanelController.h"

#include "app/QtWindowGeometry.h"

namespace plumcrest {

FloatingPanelController::FloatingPanelController(QWidget* content, std::shared_ptr<Screens> screens,
                                                 PanelWindowKind kind, QObject* parent)
    : QObject(parent)
    , m_panel(std::make_unique<CursorPopoverPanel>(content, kind))
    , m_screens(std::move(screens))
    , m_kind(kind)
{
    // A fixed size also tells tiling compositors to float the window.
    m_panel->setFixedSize(static_cast<int>(panelSize.width), static_cast<int>(panelSize.height));
}

FloatingPanelController::~FloatingPanelController() = default;

void FloatingPanelController::show(std::optional<ScreenPoint> near)
{
    if (m_kind == PanelWindowKind::byCompositor) {
        m_panel->show();
        m_panel->raise();
        m_panel->activateWindow();
        return;
    }
    const ScreenPoint origin = panelOrigin(near, *m_screens, panelSize);
    m_panel->setGeometry(toQtGeometry({origin.x, origin.y, panelSize.width, panelSize.height}));
    m_panel->show();
    m_panel->raise();
}

void FloatingPanelController::focus()
{
    if (m_panel->isVisible()) {
        m_panel->takeFocus();
    }
}

void FloatingPanelController::close()
{
    m_panel->hide();
}

void FloatingPanelController::toggleFromStatusItem(std::optional<ScreenRect> itemFrame)
{
    if (m_panel->isVisible()) {
        m_panel->hide();
        return;
    }
    if (!itemFrame) {
        show(std::nullopt);
        return;
    }
    show(statusItemAnchor(*itemFrame));
}

bool FloatingPanelController::isVisible() const
{
    return m_panel->isVisible();
}

}  // namespace plumcrest
