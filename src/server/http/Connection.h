#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <limits>

namespace plumcrest::server::http {

// One accepted connection as the connection table sees it, whatever its stream.
//
// Deadlines are kept as a time per connection that a sweep checks a few times a second: arming
// one asio timer per read and per write would cost more system calls than serving the request.
struct Connection {
    using Clock = std::chrono::steady_clock;

    virtual ~Connection() = default;
    // Each runs `first`, then ends whatever the connection waits for, on the connection's own
    // thread, where its coroutine sees the operation aborted; the first only while it is idle.
    virtual void closeIfIdle(std::function<void(Connection&)> first) = 0;
    virtual void close(std::function<void(Connection&)> first) = 0;

    void expireAfter(Clock::duration timeout) { deadline.store((Clock::now() + timeout).time_since_epoch().count()); }
    bool isPastDeadline(Clock::time_point now) const { return now.time_since_epoch().count() >= deadline.load(); }

    // Whether it still holds one of the --max-connections slots; only its own thread touches it.
    bool counted = true;
    // Waiting for the first bytes of a request, so closing it loses nobody an answer.
    std::atomic<bool> idle{true};
    // Chosen to make room for a newcomer while idle; cleared when it next goes idle.
    std::atomic<bool> evicted{false};
    std::atomic<Clock::rep> deadline{std::numeric_limits<Clock::rep>::max()};
};

}  // namespace plumcrest::server::http
