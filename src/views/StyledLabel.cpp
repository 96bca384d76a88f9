#include "views/StyledLabel.h"

namespace plumcrest::views {

StyledLabel::StyledLabel(const QString& text, const QFont& font, const QColor& colour, Wrap wrap, QWidget* parent)
    : QLabel(text, parent)
{
    setFont(font);
    setColour(colour);
    setTextFormat(Qt::PlainText);
    // A label given more height than its lines need keeps its text at the top, beside what it
    // is aligned with.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (wrap == Wrap::words) {
        setWordWrap(true);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }
}

void StyledLabel::setColour(const QColor& colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    setPalette(palette);
}

void StyledLabel::showText(const QString& text)
{
    if (this->text() != text) {
        setText(text);
    }
}

}  // namespace plumcrest::views
