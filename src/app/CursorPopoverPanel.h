#pragma once

#include <QWidget>

namespace plumcrest {

// The quick-event panel's window: frameless, translucent outside the content's card, above
// other windows, and shown without taking focus from the application the user works in. A
// click into it makes it focusable so its fields take typing; once it has been active, losing
// activation hides it.
class CursorPopoverPanel : public QWidget {
    Q_OBJECT

public:
    // Takes ownership of the content, which fills the panel.
    explicit CursorPopoverPanel(QWidget* content);
    ~CursorPopoverPanel() override;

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
    void becomeFocusable();
    void setAcceptsFocus(bool accepts);
};

}  // namespace plumcrest
