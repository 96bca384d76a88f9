#pragma once

#include "server/http/Connection.h"

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

namespace plumcrest::server::http {

// The open connections and the --max-connections slots they hold. Thread-safe: the listener
// adds, makes room and sweeps on its strand, each connection releases its slot on its own thread.
class ConnectionTable {
public:
    explicit ConnectionTable(int maxConnections);

    // Whether a newcomer gets a slot: a free one, else that of the connection idle longest, which
    // is closed for it; a client holding many idle connections cannot lock the others out.
    bool makeRoom();
    // Counts the connection in its slot; it holds it until release().
    void add(const std::shared_ptr<Connection>& connection);
    // Gives the slot back, once: as soon as the connection starts closing, so a client that saw
    // it close can connect again at once. Called on the connection's own thread.
    void release(Connection& connection);
    // Closes the connections whose deadline has passed.
    void sweep(Connection::Clock::time_point now);
    // From now on no connection waits for another request: the idle ones are closed, and `done`
    // runs once the last slot is given back (at once when none is held).
    void drain(std::function<void()> done);

    bool draining() const { return m_draining; }
    int live() const { return m_live; }

private:
    std::vector<std::shared_ptr<Connection>> holding(const std::function<bool(const Connection&)>& select);

    const int m_maxConnections;
    std::atomic<bool> m_draining{false};
    std::atomic<int> m_live{0};
    std::mutex m_mutex;
    std::list<std::weak_ptr<Connection>> m_connections;
    std::function<void()> m_drained;
};

}  // namespace plumcrest::server::http
