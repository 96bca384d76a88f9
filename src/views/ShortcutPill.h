#pragma once

#include "views/RoundedSurface.h"

namespace plumcrest::views {

class StyledLabel;

// A capsule naming a key combination.
class ShortcutPill : public RoundedSurface {
    Q_OBJECT
public:
    explicit ShortcutPill(const QString& text, QWidget* parent = nullptr);

    QString text() const;
    void showText(const QString& text);

private:
    StyledLabel* m_label;
};

}  // namespace plumcrest::views
