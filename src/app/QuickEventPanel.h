#pragma once

#include <QWidget>

namespace plumcrest {

// How the panel's window is placed.
enum class PanelWindowKind {
    // Near the pointer, by the app, above other windows and without taking the focus (X11).
    nearPointer,
    // Wherever the compositor puts an ordinary top-level, which takes the focus as it opens:
    // Wayland lets a client neither place a window nor read the pointer.
    byCompositor,
};

// The quick-event panel's window: frameless and translucent outside the content's card. Near
// the pointer it floats above other windows, shown without taking focus from the application
// the user works in, and a click into it makes it focusable so its fields take typing. Once it
// has been active, losing activation hides it, except to a window of the panel's own (a dialog
// it is the parent of), which hands the activation back when it closes.
class QuickEventPanel : public QWidget {
    Q_OBJECT

public:
    // Takes ownership of the content, which fills the panel.
    explicit QuickEventPanel(QWidget* content, PanelWindowKind kind = PanelWindowKind::nearPointer);
    ~QuickEventPanel() override;

    bool acceptsFocus() const;
    // Takes the keyboard: the panel becomes the active window with its first control focused.
    void takeFocus();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Escape closes the panel once it has the keyboard.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Whether a window whose parent is the panel, such as a question asked over it, is open or
    // takes the activation.
    bool ownWindowOver() const;
    void becomeFocusable();
    void setAcceptsFocus(bool accepts);

    PanelWindowKind m_kind;
};

}  // namespace plumcrest
