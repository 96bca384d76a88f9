#pragma once

#include "views/ViewColors.h"

#include <QFont>
#include <QLabel>

namespace plumcrest::views {

// A text in one font and named colour; wrapping texts take the height their lines need.
class StyledLabel : public QLabel {
    Q_OBJECT
public:
    enum class Wrap { none, words };

    StyledLabel(const QString& text, const QFont& font, ViewColors::Source colour, Wrap wrap = Wrap::none,
                QWidget* parent = nullptr);

    // Changes the text only when it differs, so a selection in it survives redraws.
    void showText(const QString& text);

private:
    void applyColour();

    ViewColors::Source m_colour;
};

}  // namespace plumcrest::views
