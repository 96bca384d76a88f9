#pragma once

#include <QPushButton>

namespace plumcrest::views {

// A push button whose label keeps room on both sides whatever its language: the style's minimum
// width pads a short label only.
class PaddedButton : public QPushButton {
    Q_OBJECT

public:
    // The room on each side of the label.
    static constexpr int kPadding = 12;

    explicit PaddedButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

}  // namespace plumcrest::views
