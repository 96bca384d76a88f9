#include "views/PlainButton.h"

#include "views/ViewColors.h"

#include <QFocusEvent>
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

bool PlainButton::hitButton(const QPoint& pos) const
{
    return facePath().contains(pos);
}

}  // namespace plumcrest::views
