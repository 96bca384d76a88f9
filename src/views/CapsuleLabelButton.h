#pragma once

#include "views/PlainButton.h"

#include <string>

namespace plumcrest::views {

// A small symbol followed by a text, on a light capsule.
class CapsuleLabelButton : public PlainButton {
    Q_OBJECT
public:
    CapsuleLabelButton(std::string symbolName, const QString& text, QWidget* parent = nullptr);

    const std::string& symbolName() const { return m_symbolName; }

    // One line when there is room; in a narrow row the text wraps and the capsule grows taller.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    QPainterPath facePath() const override;
    void paintFace(QPainter& painter) override;

private:
    QRect textRect(int width) const;

    std::string m_symbolName;
};

}  // namespace plumcrest::views
