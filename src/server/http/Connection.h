#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <string>

namespace plumcrest::server::http {

// One accepted connection as the connection table sees it, whatever its stream.
//
// Deadlines are kept as a time per connection that a sweep checks a few times a second: arming
// one asio timer per read and per write would cost more system calls than serving the request.
struct Connection {
    using Clock = std::chrono::steady_clock;

    // Where it is in a request, in this order. Closing a waiting or reading connection loses
    // nobody an answer; one being answered is never closed before its deadline.
    enum class Phase {
        Waiting,    // for the first bytes of a request
        Reading,    // a handshake, a request head or a body not complete yet
        Answering,  // a whole request, until its answer is written
    };

    virtual ~Connection() = default;
    // Runs `first`, then ends whatever the connection waits for, on the connection's own thread,
    // where its coroutine sees the operation aborted; only if it has not gone past `latest` there.
    virtual void closeUnlessPast(Phase latest, std::function<void(Connection&)> first) = 0;
    // The same in any phase.
    virtual void close(std::function<void(Connection&)> first) = 0;

    void expireAfter(Clock::duration timeout) { deadline.store((Clock::now() + timeout).time_since_epoch().count()); }
    bool isPastDeadline(Clock::time_point now) const { return now.time_since_epoch().count() >= deadline.load(); }
    // Set on the connection's own thread as it goes; a choice to evict it holds for one phase.
    void enter(Phase next)
    {
        evicted = false;
        phase = next;
    }

    // Whether it still holds one of the --max-connections slots; only its own thread touches it.
    bool counted = true;
    std::atomic<Phase> phase{Phase::Reading};
    // Chosen to make room for a newcomer in its present phase.
    std::atomic<bool> evicted{false};
    std::atomic<Clock::rep> deadline{std::numeric_limits<Clock::rep>::max()};
    // The client address it counts against, per the --max-connections-per-address cap; empty
    // while unknown. Kept by the connection table under its lock.
    std::string address;
};

}  // namespace plumcrest::server::http
