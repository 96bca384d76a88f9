#pragma once

#include "views/PlainButton.h"

namespace plumcrest::views {

// A small cross on a light disc.
class CloseButton : public PlainButton {
    Q_OBJECT
public:
    static constexpr int diameter = 28;

    explicit CloseButton(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {diameter, diameter}; }

protected:
    QPainterPath facePath() const override;
    void paintFace(QPainter& painter) override;
};

}  // namespace plumcrest::views
