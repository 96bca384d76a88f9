#include "views/ToggleSwitch.h"

#include "views/RoundedSurface.h"
#include "views/TextStyle.h"
#include "views/ViewColors.h"

#include <QFontMetrics>
#include <QPainter>

namespace plumcrest::views {

namespace {

constexpr qreal trackWidth = 38;
constexpr qreal trackHeight = 22;
constexpr qreal knobInset = 2;
constexpr int titleGap = 12;

}  // namespace

ToggleSwitch::ToggleSwitch(const QString& title, QWidget* parent)
    : PlainButton(parent)
{
    setText(title);
    setAccessibleName(title);
    setCheckable(true);
    setFont(textFont(TextStyle::body));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] { emit flipRequested(!isChecked()); });
}

void ToggleSwitch::showValue(bool on)
{
    if (isChecked() != on) {
        setChecked(on);
    }
}

QSize ToggleSwitch::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + titleGap + static_cast<int>(trackWidth) + 4,
            std::max(metrics.height(), static_cast<int>(trackHeight)) + 4};
}

void ToggleSwitch::nextCheckState() {}

QRectF ToggleSwitch::trackRect() const
{
    return {width() - trackWidth - 2, (height() - trackHeight) / 2, trackWidth, trackHeight};
}

QPainterPath ToggleSwitch::facePath() const
{
    return RoundedSurface::roundedPath(trackRect().adjusted(-1.5, -1.5, 1.5, 1.5), RoundedSurface::capsule);
}

void ToggleSwitch::paintFace(QPainter& painter)
{
    painter.setFont(font());
    painter.setPen(ViewColors::primary());
    painter.drawText(QRectF(0, 0, trackRect().left() - titleGap, height()), Qt::AlignLeft | Qt::AlignVCenter, text());

    const QRectF track = trackRect();
    const QColor trackColour = isChecked() ? ViewColors::accent() : ViewColors::shade(0.18);
    painter.fillPath(RoundedSurface::roundedPath(track, RoundedSurface::capsule), trackColour);
    const qreal knob = trackHeight - 2 * knobInset;
    const qreal knobX = isChecked() ? track.right() - knobInset - knob : track.left() + knobInset;
    painter.setPen(QPen(ViewColors::shade(0.12), 0.5));
    painter.setBrush(ViewColors::white());
    painter.drawEllipse(QRectF(knobX, track.top() + knobInset, knob, knob));
}

}  // namespace plumcrest::views
