#pragma once

#include "views/ViewColors.h"

#include <QPainterPath>
#include <QWidget>

namespace plumcrest::views {

// A container that paints a filled rounded shape behind its children: a rounded rectangle of
// a given corner radius, or a capsule (the radius is half the height). Its layout's contents
// margins are the padding.
class RoundedSurface : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal capsule = -1;

    RoundedSurface(ViewColors::Source fill, qreal cornerRadius, QWidget* parent = nullptr);

    // The fill in the current scheme.
    QColor fill() const { return m_fill(); }
    qreal cornerRadius() const { return m_cornerRadius; }

    // The shape every rounded view draws, so all corners look alike.
    static QPainterPath roundedPath(const QRectF& rect, qreal cornerRadius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewColors::Source m_fill;
    qreal m_cornerRadius;
};

}  // namespace plumcrest::views
