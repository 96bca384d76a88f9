#pragma once

#include "app/QuickEventPanel.h"
#include "app/PanelPlacement.h"
#include "platform/Screens.h"

#include <QObject>

#include <memory>
#include <optional>

namespace plumcrest {

// Owns the quick-event panel: places it near a point (or leaves that to the compositor), shows
// it, hides it, and toggles it from the tray item.
class PanelWindow : public QObject {
    Q_OBJECT

public:
    static constexpr PanelSize panelSize = quickEventPanelSize;

    // Takes ownership of the content (the panel view); the panel stays hidden.
    PanelWindow(QWidget* content, std::shared_ptr<Screens> screens,
                            PanelWindowKind kind = PanelWindowKind::nearPointer, QObject* parent = nullptr);
    ~PanelWindow() override;

    // Places the panel for the point (the pointer when absent), at most as large as that
    // screen's visible frame less a margin, and brings it to the front; also moves it when it is
    // already visible.
    void show(std::optional<ScreenPoint> near);
    void close();
    // Gives a visible panel the keyboard.
    void focus();
    // Hides a visible panel; otherwise shows it under the item (at the pointer without one).
    void toggleFromTrayIcon(std::optional<ScreenRect> iconFrame);

    bool isVisible() const;
    QuickEventPanel& panel() { return *m_panel; }

private:
    void setPanelSize(PanelSize size);

    std::unique_ptr<QuickEventPanel> m_panel;
    std::shared_ptr<Screens> m_screens;
    PanelWindowKind m_kind;
};

}  // namespace plumcrest
