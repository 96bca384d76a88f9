#include "views/CapsuleLabelButton.h"

#include "views/RoundedSurface.h"
#include "views/Symbols.h"
#include "views/TextStyle.h"
#include "views/ViewColors.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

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
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize CapsuleLabelButton::sizeHint() const
{
    const int width = textLeft() + QFontMetrics(labelFont()).horizontalAdvance(text()) + horizontalPadding;
    return {width, heightForWidth(width)};
}

QSize CapsuleLabelButton::minimumSizeHint() const
{
    const QFontMetrics metrics(labelFont());
    int longestWord = 0;
    for (const QString& word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
    }
    return {textLeft() + longestWord + horizontalPadding, sizeHint().height()};
}

int CapsuleLabelButton::heightForWidth(int width) const
{
    return textRect(width).height() + 2 * verticalPadding;
}

QRect CapsuleLabelButton::textRect(int width) const
{
    const QFontMetrics metrics(labelFont());
    const int available = std::max(1, width - textLeft() - horizontalPadding);
    return metrics.boundingRect(QRect(0, 0, available, 1 << 16), Qt::TextWordWrap, text());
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
    const int icon = symbolSize();
    const QColor colour = ViewColors::primary();
    painter.drawPixmap(QPointF(horizontalPadding, (height() - icon) / 2.0),
                       Symbols::pixmap(m_symbolName, icon, colour, devicePixelRatioF()));
    painter.setFont(font);
    painter.setPen(colour);
    const QRect area(textLeft(), 0, width() - textLeft() - horizontalPadding, height());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
}

}  // namespace plumcrest::views
