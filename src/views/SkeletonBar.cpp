#include "views/SkeletonBar.h"

#include "views/RoundedSurface.h"
#include "views/ViewColors.h"

#include <QPainter>

namespace plumcrest::views {

SkeletonBar::SkeletonBar(int width, QWidget* parent)
    : QWidget(parent)
{
    // Like an overlay, a bar never widens what it sits in: where the room is short it runs to
    // the edge instead.
    setFixedHeight(height);
    setMaximumWidth(width);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_width = width;
}

QSize SkeletonBar::sizeHint() const
{
    return {m_width, height};
}

QSize SkeletonBar::minimumSizeHint() const
{
    return {0, height};
}

void SkeletonBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(RoundedSurface::roundedPath(rect(), 8), ViewColors::shade(0.08));
}

}  // namespace plumcrest::views
