#pragma once

#include <QComboBox>

namespace plumcrest::views {

// A combo box that takes the width its layout gives it and shows a longer current choice cut in
// the middle, so that a path keeps its start and its file's name; the list shows every choice
// whole.
class MiddleElidingComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit MiddleElidingComboBox(QWidget* parent = nullptr);

    // The current choice as the box shows it at its present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect(const QStyleOptionComboBox& option) const;
};

}  // namespace plumcrest::views
