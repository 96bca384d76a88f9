#include "views/RoundedSurface.h"

#include <QPainter>

#include <algorithm>

namespace plumcrest::views {

RoundedSurface::RoundedSurface(ViewColors::Source fill, qreal cornerRadius, QWidget* parent)
    : QWidget(parent)
    , m_fill(fill)
    , m_cornerRadius(cornerRadius)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

QPainterPath RoundedSurface::roundedPath(const QRectF& rect, qreal cornerRadius)
{
    const qreal limit = std::min(rect.width(), rect.height()) / 2;
    const qreal radius = cornerRadius < 0 ? limit : std::min(cornerRadius, limit);
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void RoundedSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedPath(rect(), m_cornerRadius), m_fill());
}

}  // namespace plumcrest::views
