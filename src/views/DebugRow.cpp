#include "views/DebugRow.h"

#include "views/RoundedSurface.h"
#include "views/StyledLabel.h"
#include "views/TextStyle.h"
#include "views/ViewColors.h"

#include <QVBoxLayout>

namespace plumcrest::views {

DebugRow::DebugRow(const QString& label, QWidget* parent)
    : QWidget(parent)
    , m_label(new StyledLabel(label, textFont(TextStyle::caption, QFont::DemiBold), ViewColors::secondary))
    , m_value(new StyledLabel(QString(), monospacedCaptionFont(), ViewColors::primary, StyledLabel::Wrap::words))
{
    m_value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_value->setFocusPolicy(Qt::StrongFocus);
    m_value->setAccessibleName(label);
    m_label->setBuddy(m_value);

    auto* box = new RoundedSurface([] { return ViewColors::shade(0.05); }, 10);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(10, 10, 10, 10);
    boxLayout->addWidget(m_value);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_label);
    layout->addWidget(box);
}

QString DebugRow::label() const
{
    return m_label->text();
}

QString DebugRow::value() const
{
    return m_value->text();
}

void DebugRow::showValue(const QString& value)
{
    m_value->showText(value);
}

}  // namespace plumcrest::views
