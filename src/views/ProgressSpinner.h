#pragma once

#include <QTimer>
#include <QWidget>

namespace plumcrest::views {

// An indeterminate spinning indicator; it turns only while it is on screen.
class ProgressSpinner : public QWidget {
    Q_OBJECT
public:
    static constexpr int size = 32;

    explicit ProgressSpinner(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer m_timer;
    int m_step = 0;
};

}  // namespace plumcrest::views
