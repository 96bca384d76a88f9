#include "views/PaddedButton.h"

#include <algorithm>

namespace plumcrest::views {

PaddedButton::PaddedButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
}

QSize PaddedButton::sizeHint() const
{
    const QSize hint = QPushButton::sizeHint();
    const int padded = fontMetrics().horizontalAdvance(text()) + 2 * kPadding;
    return {std::max(hint.width(), padded), hint.height()};
}

QSize PaddedButton::minimumSizeHint() const
{
    return sizeHint();
}

}  // namespace plumcrest::views
