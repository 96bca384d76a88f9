#include "views/RedrawScheduler.h"

namespace plumcrest::views {

RedrawScheduler::RedrawScheduler(std::function<void()> redraw, QObject* parent)
    : QObject(parent)
    , m_redraw(std::move(redraw))
{
}

void RedrawScheduler::schedule()
{
    if (m_pending) {
        return;
    }
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pending = false;
            m_redraw();
        },
        Qt::QueuedConnection);
}

}  // namespace plumcrest::views
