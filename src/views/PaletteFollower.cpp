#include "views/PaletteFollower.h"

#include <QEvent>
#include <QWidget>

namespace plumcrest::views {

void PaletteFollower::follow(QWidget* widget, std::function<void()> apply)
{
    new PaletteFollower(widget, std::move(apply));
}

PaletteFollower::PaletteFollower(QWidget* widget, std::function<void()> apply)
    : QObject(widget)
    , m_apply(std::move(apply))
{
    applyOnce();
    widget->installEventFilter(this);
}

bool PaletteFollower::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        applyOnce();
    }
    return QObject::eventFilter(watched, event);
}

void PaletteFollower::applyOnce()
{
    if (m_applying) {
        return;
    }
    m_applying = true;
    m_apply();
    m_applying = false;
}

}  // namespace plumcrest::views
