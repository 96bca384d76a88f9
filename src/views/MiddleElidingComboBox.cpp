#include "views/MiddleElidingComboBox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace plumcrest::views {

namespace {

// Enough for a calendar's name before the box starts to cut.
constexpr int kMinimumCharacters = 24;

}  // namespace

MiddleElidingComboBox::MiddleElidingComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kMinimumCharacters);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QRect MiddleElidingComboBox::textRect(const QStyleOptionComboBox& option) const
{
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

QString MiddleElidingComboBox::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, textRect(option).width());
}

void MiddleElidingComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace plumcrest::views
