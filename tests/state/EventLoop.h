#pragma once

#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace plumcrest::testing {

// Turns the event loop until the condition holds; false when the hang guard ended the wait.
inline bool waitUntil(const std::function<bool()>& condition, int hangGuardMs = 10000)
{
    if (condition()) {
        return true;
    }
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition()) {
            loop.quit();
        }
    });
    poll.start(0);
    QTimer::singleShot(hangGuardMs, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

}  // namespace plumcrest::testing
