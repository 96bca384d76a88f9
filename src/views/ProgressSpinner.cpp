#include "views/ProgressSpinner.h"

#include "views/ViewColors.h"

#include <QPainter>

#include <chrono>

namespace plumcrest::views {

namespace {

constexpr int spokes = 12;
constexpr std::chrono::milliseconds stepInterval{80};

}  // namespace

ProgressSpinner::ProgressSpinner(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(size, size);
    setAccessibleName(tr("In progress"));
    m_timer.setInterval(stepInterval);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % spokes;
        update();
    });
}

void ProgressSpinner::showEvent(QShowEvent*)
{
    m_timer.start();
}

void ProgressSpinner::hideEvent(QHideEvent*)
{
    m_timer.stop();
}

void ProgressSpinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const qreal outer = size / 2.0 - 1.5;
    const qreal inner = outer * 0.5;
    const QColor colour = ViewColors::primary();
    for (int spoke = 0; spoke < spokes; ++spoke) {
        // The leading spoke is darkest; the ones behind it fade out.
        const int age = (m_step - spoke + spokes) % spokes;
        painter.setPen(QPen(ViewColors::withOpacity(colour, 0.85 - age * 0.06), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -inner), QPointF(0, -outer));
        painter.rotate(360.0 / spokes);
    }
}

}  // namespace plumcrest::views
