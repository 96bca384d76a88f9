#include "views/StyledLabel.h"

#include "views/PaletteFollower.h"

namespace plumcrest::views {

StyledLabel::StyledLabel(const QString& text, const QFont& font, ViewColors::Source colour, Wrap wrap,
                         QWidget* parent)
    : QLabel(text, parent)
    , m_colour(colour)
{
    setFont(font);
    PaletteFollower::follow(this, [this] { applyColour(); });
    setTextFormat(Qt::PlainText);
    // A label given more height than its lines need keeps its text at the top, beside what it
    // is aligned with.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (wrap == Wrap::words) {
        setWordWrap(true);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }
}

void StyledLabel::applyColour()
{
    const QColor colour = m_colour();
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
