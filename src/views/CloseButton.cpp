#include "views/CloseButton.h"

#include "views/Symbols.h"
#include "views/ViewColors.h"

#include <QPainter>

namespace plumcrest::views {

namespace {

constexpr int crossSize = 11;

}  // namespace

CloseButton::CloseButton(QWidget* parent)
    : PlainButton(parent)
{
    setAccessibleName(tr("Close"));
    setFixedSize(diameter, diameter);
}

QPainterPath CloseButton::facePath() const
{
    QPainterPath path;
    path.addEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    return path;
}

void CloseButton::paintFace(QPainter& painter)
{
    QPainterPath disc;
    disc.addEllipse(QRectF(rect()));
    painter.fillPath(disc, ViewColors::controlFill());
    const qreal offset = (diameter - crossSize) / 2.0;
    painter.drawPixmap(QPointF(offset, offset),
                       Symbols::pixmap("window-close", crossSize, ViewColors::secondary(), devicePixelRatioF()));
}

}  // namespace plumcrest::views
