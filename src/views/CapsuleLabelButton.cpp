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

// The symbol is a little smaller than a line of the text.
int symbolSize()
{
    return QFontMetrics(labelFont()).height() * 9 / 10;
}

int textLeft()
{
    return horizontalPadding + symbolSize() + iconGap;
}

}  // namespace

CapsuleLabelButton::CapsuleLabelButton(std::string symbolName, const QString& text, QWidget* parent)
    : PlainButton(parent)
    , m_symbolName(std::move(symbolName))
{
    setText(text);
    setAccessibleName(text);
    // A capsule keeps its label on one line: it never shrinks below it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CapsuleLabelButton::sizeHint() const
{
    const QFontMetrics metrics(labelFont());
    return {textLeft() + metrics.horizontalAdvance(text()) + horizontalPadding, metrics.height() + 2 * verticalPadding};
}

QSize CapsuleLabelButton::minimumSizeHint() const
{
    return sizeHint();
}

QPainterPath CapsuleLabelButton::facePath() const
{
    return RoundedSurface::roundedPath(QRectF(rect()).adjusted(1, 1, -1, -1), RoundedSurface::capsule);
}

void CapsuleLabelButton::paintFace(QPainter& painter)
{
    painter.fillPath(RoundedSurface::roundedPath(rect(), RoundedSurface::capsule),
                     ViewColors::controlFill());
    const QFont font = labelFont();
    const int icon = symbolSize();
    const QColor colour = ViewColors::primary();
    painter.drawPixmap(QPointF(horizontalPadding, (height() - icon) / 2.0),
                       Symbols::pixmap(m_symbolName, icon, colour, devicePixelRatioF()));
    painter.setFont(font);
    painter.setPen(colour);
    const QRect area(textLeft(), 0, width() - textLeft() - horizontalPadding, height());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

}  // namespace plumcrest::views
