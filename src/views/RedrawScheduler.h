#pragma once

#include <QObject>

#include <functional>

namespace plumcrest::views {

// Turns any number of announcements into one redraw on the next turn of the event loop. The
// observed objects announce just before a value changes, so drawing later also reads the new
// values.
class RedrawScheduler : public QObject {
    Q_OBJECT
public:
    RedrawScheduler(std::function<void()> redraw, QObject* parent);

    void schedule();

private:
    std::function<void()> m_redraw;
    bool m_pending = false;
};

}  // namespace plumcrest::views
