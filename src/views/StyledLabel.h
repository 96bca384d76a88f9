#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

namespace plumcrest::views {

// A text in one font and colour; wrapping texts take the height their lines need.
class StyledLabel : public QLabel {
    Q_OBJECT
public:
    enum class Wrap { none, words };

    StyledLabel(const QString& text, const QFont& font, const QColor& colour, Wrap wrap = Wrap::none,
                QWidget* parent = nullptr);

    void setColour(const QColor& colour);
    // Changes the text only when it differs, so a selection in it survives redraws.
    void showText(const QString& text);
};

}  // namespace plumcrest::views
