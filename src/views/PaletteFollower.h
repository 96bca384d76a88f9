#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace plumcrest::views {

// Applies colours that a widget takes once (a style sheet, a palette role) now and again each
// time the widget's palette changes, as it does when the desktop switches between light and dark.
class PaletteFollower : public QObject {
    Q_OBJECT
public:
    // The follower lives as long as the widget.
    static void follow(QWidget* widget, std::function<void()> apply);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PaletteFollower(QWidget* widget, std::function<void()> apply);

    void applyOnce();

    std::function<void()> m_apply;
    // Applying may change the palette again (a style sheet sets one): that change is its own.
    bool m_applying = false;
};

}  // namespace plumcrest::views
