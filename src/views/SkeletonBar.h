#pragma once

#include <QWidget>

namespace plumcrest::views {

// A grey placeholder bar standing in for a line of text while the event loads.
class SkeletonBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 12;

    explicit SkeletonBar(int width, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_width;
};

}  // namespace plumcrest::views
