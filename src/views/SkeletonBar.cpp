#include "views/SkeletonBar.h"

#include "views/RoundedSurface.h"
#include "views/ViewColors.h"

#include <QPainter>

namespace plumcrest::views {

SkeletonBar::SkeletonBar(int width, QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(width, height);
}

void SkeletonBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(RoundedSurface::roundedPath(rect(), 8), ViewColors::withOpacity(ViewColors::black(), 0.08));
}

}  // namespace plumcrest::views
