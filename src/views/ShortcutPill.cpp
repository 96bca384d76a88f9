#include "views/ShortcutPill.h"

#include "views/StyledLabel.h"
#include "views/TextStyle.h"
#include "views/ViewColors.h"

#include <QHBoxLayout>

namespace plumcrest::views {

ShortcutPill::ShortcutPill(const QString& text, QWidget* parent)
    : RoundedSurface([] { return ViewColors::shade(0.08); }, capsule, parent)
    , m_label(new StyledLabel(text, textFont(TextStyle::caption, QFont::DemiBold), ViewColors::primary))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(m_label);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString ShortcutPill::text() const
{
    return m_label->text();
}

void ShortcutPill::showText(const QString& text)
{
    m_label->showText(text);
}

}  // namespace plumcrest::views
