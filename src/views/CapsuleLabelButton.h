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

    // Always one line: the capsule is as wide as its label.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QPainterPath facePath() const override;
    void paintFace(QPainter& painter) override;

private:
    std::string m_symbolName;
};

}  // namespace plumcrest::views
