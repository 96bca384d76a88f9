#include "views/PlainButton.h"

#include "views/ViewColors.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

namespace plumcrest::views {

namespace {

constexpr qreal disabledOpacity = 0.45;
constexpr qreal pressedOpacity = 0.7;

}  // namespace

PlainButton::PlainButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
}

void PlainButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!isEnabled()) {
        painter.setOpacity(disabledOpacity);
    } else if (isDown()) {
        painter.setOpacity(pressedOpacity);
    }
    paintFace(painter);
    if (hasFocus() && m_keyboardFocus) {
        painter.setOpacity(1);
        painter.setPen(QPen(ViewColors::accent(), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(facePath());
    }
}

void PlainButton::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    m_keyboardFocus =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

void PlainButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

bool PlainButton::hitButton(const QPoint& pos) const
{
    return facePath().contains(pos);
}

}  // namespace plumcrest::views
