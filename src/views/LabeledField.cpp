#include "views/LabeledField.h"

#include "views/PaletteFollower.h"
#include "views/StyledLabel.h"
#include "views/TextStyle.h"
#include "views/ViewColors.h"

#include <QVBoxLayout>

namespace plumcrest::views {

LabeledField::LabeledField(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_title(new StyledLabel(title, textFont(TextStyle::caption, QFont::DemiBold), ViewColors::secondary))
    , m_field(new QLineEdit)
{
    m_field->setPlaceholderText(title);
    PaletteFollower::follow(m_field, [field = m_field] {
        QPalette fieldPalette = field->palette();
        fieldPalette.setColor(QPalette::PlaceholderText, ViewColors::placeholderText());
        field->setPalette(fieldPalette);
    });
    m_field->setAccessibleName(title);
    m_title->setBuddy(m_field);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_title);
    layout->addWidget(m_field);
    setFocusProxy(m_field);

    connect(m_field, &QLineEdit::textEdited, this, &LabeledField::textEdited);
}

QString LabeledField::title() const
{
    return m_title->text();
}

void LabeledField::showText(const QString& text)
{
    if (m_field->text() != text) {
        m_field->setText(text);
        // A text too long for the field shows its start, where a title says what it is.
        m_field->setCursorPosition(0);
    }
}

}  // namespace plumcrest::views
