#pragma once

#include "views/PlainButton.h"

namespace plumcrest::views {

// A titled on/off switch. It shows the value it is given and never flips itself: a click asks
// for the other value, and whoever owns the value decides and shows the outcome.
class ToggleSwitch : public PlainButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(const QString& title, QWidget* parent = nullptr);

    void showValue(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void flipRequested(bool wished);

protected:
    void nextCheckState() override;
    // The title belongs to the switch: a click on it flips too.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    QPainterPath facePath() const override;
    void paintFace(QPainter& painter) override;

private:
    QRectF trackRect() const;
};

}  // namespace plumcrest::views
