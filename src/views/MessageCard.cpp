#include "views/MessageCard.h"

#include "views/StyledLabel.h"
#include "views/TextStyle.h"

#include <QVBoxLayout>

namespace plumcrest::views {

MessageCard::MessageCard(const QString& text, ViewColors::Source tint, ViewColors::Source foreground,
                         QWidget* parent)
    : RoundedSurface(tint, 14, parent)
    , m_label(new StyledLabel(text, textFont(TextStyle::subheading), foreground, StyledLabel::Wrap::words))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_label);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

QString MessageCard::text() const
{
    return m_label->text();
}

void MessageCard::showText(const QString& text)
{
    m_label->showText(text);
}

}  // namespace plumcrest::views
