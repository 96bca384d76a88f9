#include "views/CapsuleLabelButton.h"

#include "views/RoundedSurface.h"
#include "views/Symbols.h"
#include "views/TextStyle.h"
#include "views/ViewColors.h"

#include <QFontMetrics>
#include <QPainter>

namespace plumcrest::views {

namespace {

constexpr int horizontalPadding = 12;
constexpr int verticalPadding = 9;
constexpr int iconGap = 5;

QFont labelFont()
{
    return textFont(TextStyle::caption, QFont::DemiBold);
}

// The symbol is as tall as the text's capitals and lower-case ascenders.
int symbolSize()
{
    return QFontMetrics(labelFont()).ascent();
}

}  // namespace

CapsuleLabelButton::CapsuleLabelButton(std::string symbolName, const QString& text, QWidget* parent)
    : PlainButton(parent)
    , m_symbolName(std::move(symbolName))
{
    setText(text);
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CapsuleLabelButton::sizeHint() const
{
    const QFontMetrics metrics(labelFont());
    return {2 * horizontalPadding + symbolSize() + iconGap + metrics.horizontalAdvance(text()),
            2 * verticalPadding + metrics.height()};
}

QPainterPath CapsuleLabelButton::facePath() const
{
    return RoundedSurface::roundedPath(QRectF(rect()).adjusted(1, 1, -1, -1), RoundedSurface::capsule);
}

void CapsuleLabelButton::paintFace(QPainter& painter)
{
    painter.fillPath(RoundedSurface::roundedPath(rect(), RoundedSurface::capsule),
                     ViewColors::withOpacity(ViewColors::white(), 0.75));
    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    const int icon = symbolSize();
    const QColor colour = ViewColors::primary();
    painter.drawPixmap(QPointF(horizontalPadding, (height() - icon) / 2.0),
                       Symbols::pixmap(m_symbolName, icon, colour, devicePixelRatioF()));
    painter.setFont(font);
    painter.setPen(colour);
    const QRect textRect(horizontalPadding + icon + iconGap, 0, width() - horizontalPadding - icon - iconGap, height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace plumcrest::views
