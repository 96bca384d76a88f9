#include "server/http/ConnectionTable.h"

namespace plumcrest::server::http {

ConnectionTable::ConnectionTable(int maxConnections)
    : m_maxConnections(maxConnections)
{
}

bool ConnectionTable::makeRoom()
{
    if (m_live.load() < m_maxConnections) {
        return true;
    }
    std::shared_ptr<Connection> longestIdle;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& weak : m_connections) {
            const auto connection = weak.lock();
            if (connection && connection->idle && !connection->evicted &&
                (!longestIdle || connection->deadline.load() < longestIdle->deadline.load())) {
                longestIdle = connection;
            }
        }
    }
    if (!longestIdle) {
        return false;
    }
    longestIdle->evicted = true;
    longestIdle->closeIfIdle([this](Connection& evicted) { release(evicted); });
    return true;
}

void ConnectionTable::add(const std::shared_ptr<Connection>& connection)
{
    std::lock_guard lock(m_mutex);
    ++m_live;
    m_connections.remove_if([](const auto& weak) { return weak.expired(); });
    m_connections.push_back(connection);
}

void ConnectionTable::release(Connection& connection)
{
    if (!connection.counted) {
        return;
    }
    connection.counted = false;
    std::function<void()> drained;
    {
        std::lock_guard lock(m_mutex);
        if (--m_live == 0 && m_draining) {
            drained = m_drained;
        }
    }
    if (drained) {
        drained();
    }
}

void ConnectionTable::sweep(Connection::Clock::time_point now)
{
    for (const auto& expired : holding([now](const Connection& connection) { return connection.isPastDeadline(now); })) {
        // The slot is free before the client can see the connection close.
        expired->close([this](Connection& closing) { release(closing); });
    }
}

void ConnectionTable::drain(std::function<void()> done)
{
    bool empty = false;
    {
        std::lock_guard lock(m_mutex);
        m_draining = true;
        m_drained = std::move(done);
        empty = m_live == 0;
    }
    for (const auto& open : holding([](const Connection&) { return true; })) {
        open->closeIfIdle([](Connection&) {});
    }
    if (empty) {
        m_drained();
    }
}

// Those that `select` picks, and the entries of connections that have ended are dropped. The
// lock is not held while they are closed, which may release a slot at once.
std::vector<std::shared_ptr<Connection>>
ConnectionTable::holding(const std::function<bool(const Connection&)>& select)
{
    std::vector<std::shared_ptr<Connection>> selected;
    std::lock_guard lock(m_mutex);
    m_connections.remove_if([&](const auto& weak) {
        const auto connection = weak.lock();
        if (connection && select(*connection)) {
            selected.push_back(connection);
        }
        return !connection;
    });
    return selected;
}

}  // namespace plumcrest::server::http
