#include "views/CompactCalendarButton.h"

#include "state/TranslatedText.h"
#include "views/RoundedSurface.h"
#include "views/Symbols.h"
#include "views/TextStyle.h"
#include "views/ViewColors.h"

#include <QFontMetrics>
#include <QPainter>

namespace plumcrest::views {

namespace {

constexpr int iconFrame = 32;
constexpr int symbolSize = 16;
constexpr int stackSpacing = 8;
constexpr int minimumContentHeight = 78;
constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 10;
constexpr int minimumContentWidth = 48;

QFont titleFont()
{
    return textFont(TextStyle::caption, QFont::DemiBold);
}

}  // namespace

CompactCalendarButton::CompactCalendarButton(CalendarDestinationLink link, QWidget* parent)
    : PlainButton(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setLink(std::move(link));
}

void CompactCalendarButton::setLink(CalendarDestinationLink link)
{
    m_link = std::move(link);
    m_appearance = appearanceFor(m_link);
    setText(m_appearance.shortTitle);
    setAccessibleName(m_appearance.shortTitle);
    setAccessibleDescription(translatedText(m_link.subtitle));
    updateGeometry();
    update();
}

CompactCalendarButton::Appearance CompactCalendarButton::appearanceFor(const CalendarDestinationLink& link)
{
    if (link.id == "local") {
        return {"calendar-saved", ViewColors::green, tr("Calendar")};
    }
    if (link.id == "google") {
        return {"globe", ViewColors::blue, tr("GCal")};
    }
    if (link.id == "outlook") {
        return {"mail-unread", ViewColors::indigo, tr("Outlook")};
    }
    if (link.id == "yahoo") {
        return {"calendar", ViewColors::orange, tr("Yahoo")};
    }
    return {"appointment-new", ViewColors::accent, QString::fromStdString(link.title)};
}

QSize CompactCalendarButton::sizeHint() const
{
    const int titleWidth = QFontMetrics(titleFont()).horizontalAdvance(m_appearance.shortTitle);
    return {std::max(iconFrame, titleWidth) + 2 * horizontalPadding, minimumContentHeight + 2 * verticalPadding};
}

QSize CompactCalendarButton::minimumSizeHint() const
{
    return {minimumContentWidth + 2 * horizontalPadding, minimumContentHeight + 2 * verticalPadding};
}

QPainterPath CompactCalendarButton::facePath() const
{
    return RoundedSurface::roundedPath(QRectF(rect()).adjusted(1, 1, -1, -1), 14);
}

void CompactCalendarButton::paintFace(QPainter& painter)
{
    painter.fillPath(RoundedSurface::roundedPath(rect(), 14), ViewColors::controlFill());

    const QRect content = rect().adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    const QFont font = titleFont();
    const QFontMetrics metrics(font);
    const int stackHeight = iconFrame + stackSpacing + metrics.height();
    const int top = content.top() + (content.height() - stackHeight) / 2;

    const QRectF frame(content.center().x() - iconFrame / 2.0 + 0.5, top, iconFrame, iconFrame);
    painter.fillPath(RoundedSurface::roundedPath(frame, 10), ViewColors::withOpacity(m_appearance.iconTint(), 0.12));
    const QPixmap icon =
        Symbols::pixmap(m_appearance.iconName, symbolSize, m_appearance.iconTint(), devicePixelRatioF());
    painter.drawPixmap(QPointF(frame.center().x() - symbolSize / 2.0, frame.center().y() - symbolSize / 2.0), icon);

    painter.setFont(font);
    painter.setPen(ViewColors::primary());
    const QRect titleRect(content.left(), top + iconFrame + stackSpacing, content.width(), metrics.height());
    painter.drawText(titleRect, Qt::AlignHCenter | Qt::AlignVCenter,
                     metrics.elidedText(m_appearance.shortTitle, Qt::ElideRight, content.width()));
}

}  // namespace plumcrest::views
