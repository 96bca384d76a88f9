#pragma once

#include "server/http/Connection.h"

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace plumcrest::server::http {

// The open connections and the --max-connections slots they hold, and how many each client
// address holds. Thread-safe: the listener adds, makes room and sweeps on its strand, each
// connection counts its address and releases its slot on its own thread.
class ConnectionTable {
public:
    // A `maxPerAddress` of 0 leaves the connections of one address uncounted.
    ConnectionTable(int maxConnections, int maxPerAddress);

    // Whether a newcomer gets a slot: a free one, else one taken from a connection that loses
    // no answer by it: first the one that has been reading its request longest (a client that
    // sends a head or a body slowly, or stalls its handshake), else the one waiting longest for
    // its next request. Clients holding many connections cannot lock the others out.
    bool makeRoom();
    // Counts the connection in its slot; it holds it until release().
    void add(const std::shared_ptr<Connection>& connection);
    // Counts the connection against the client address `address` (a rate-limit bucket) instead
    // of the one it counted against; false, and it counts against none, when that address
    // already holds --max-connections-per-address others.
    bool countAgainst(Connection& connection, const std::string& address);
    // Gives the slot back, once: as soon as the connection starts closing, so a client that saw
    // it close can connect again at once. Called on the connection's own thread.
    void release(Connection& connection);
    // Closes the connections whose deadline has passed.
    void sweep(Connection::Clock::time_point now);
    // From now on no connection waits for another request: the waiting ones are closed, and
    // `done` runs once the last slot is given back (at once when none is held).
    void drain(std::function<void()> done);

    bool draining() const { return m_draining; }
    int live() const { return m_live; }

private:
    std::shared_ptr<Connection> evictable(Connection::Phase phase);
    std::vector<std::shared_ptr<Connection>> holding(const std::function<bool(const Connection&)>& select);
    void forgetAddress(Connection& connection);

    const int m_maxConnections;
    const int m_maxPerAddress;
    std::atomic<bool> m_draining{false};
    std::atomic<int> m_live{0};
    std::mutex m_mutex;
    std::list<std::weak_ptr<Connection>> m_connections;
    std::unordered_map<std::string, int> m_perAddress;
    std::function<void()> m_drained;
};

}  // namespace plumcrest::server::http
