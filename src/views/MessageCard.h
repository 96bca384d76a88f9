#pragma once

#include "views/RoundedSurface.h"

namespace plumcrest::views {

class StyledLabel;

// A tinted message box: the text wraps, and the card grows with it, never cutting it off.
class MessageCard : public RoundedSurface {
    Q_OBJECT
public:
    MessageCard(const QString& text, ViewColors::Source tint, ViewColors::Source foreground, QWidget* parent = nullptr);

    QString text() const;
    void showText(const QString& text);

private:
    StyledLabel* m_label;
};

}  // namespace plumcrest::views
