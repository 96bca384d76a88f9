#pragma once

#include <QAbstractButton>
#include <QPainterPath>

namespace plumcrest::views {

// A button without toolkit chrome that paints its own face. It keeps keyboard focus (drawn as
// a ring around the face), dims while disabled and darkens while pressed.
class PlainButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PlainButton(QWidget* parent = nullptr);

protected:
    // The face's outline in widget coordinates, for the focus ring and hit feedback.
    virtual QPainterPath facePath() const = 0;
    virtual void paintFace(QPainter& painter) = 0;

    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void focusInEvent(QFocusEvent* event) override;
    // Enter presses the focused button too, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The ring marks where the keyboard is; focus that arrives with the window or a click
    // needs no mark.
    bool m_keyboardFocus = false;
};

}  // namespace plumcrest::views
