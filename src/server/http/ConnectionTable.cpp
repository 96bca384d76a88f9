#include "server/http/ConnectionTable.h"

namespace plumcrest::server::http {

ConnectionTable::ConnectionTable(int maxConnections, int maxPerAddress)
    : m_maxConnections(maxConnections)
    , m_maxPerAddress(maxPerAddress)
{
}

bool ConnectionTable::makeRoom()
{
    if (m_live.load() < m_maxConnections) {
        return true;
    }
    for (const auto phase : {Connection::Phase::Reading, Connection::Phase::Waiting}) {
        if (const auto victim = evictable(phase)) {
            victim->evicted = true;
            victim->closeUnlessPast(phase, [this](Connection& evicted) { release(evicted); });
            return true;
        }
    }
    return false;
}

// The connection in `phase` that has been in it longest, not chosen already: its deadline,
// set as it entered the phase, is the earliest.
std::shared_ptr<Connection> ConnectionTable::evictable(Connection::Phase phase)
{
    std::shared_ptr<Connection> longest;
    std::lock_guard lock(m_mutex);
    for (const auto& weak : m_connections) {
        const auto connection = weak.lock();
        if (connection && connection->phase == phase && !connection->evicted &&
            (!longest || connection->deadline.load() < longest->deadline.load())) {
            longest = connection;
        }
    }
    return longest;
}

void ConnectionTable::add(const std::shared_ptr<Connection>& connection)
{
    std::lock_guard lock(m_mutex);
    ++m_live;
    m_connections.remove_if([](const auto& weak) { return weak.expired(); });
    m_connections.push_back(connection);
}

bool ConnectionTable::countAgainst(Connection& connection, const std::string& address)
{
    if (m_maxPerAddress == 0) {
        return true;
    }
    std::lock_guard lock(m_mutex);
    if (connection.address == address) {
        return true;
    }
    forgetAddress(connection);
    auto& held = m_perAddress[address];
    if (held >= m_maxPerAddress) {
        return false;
    }
    ++held;
    connection.address = address;
    return true;
}

void ConnectionTable::forgetAddress(Connection& connection)
{
    if (connection.address.empty()) {
        return;
    }
    if (const auto held = m_perAddress.find(connection.address); held != m_perAddress.end() && --held->second <= 0) {
        m_perAddress.erase(held);
    }
    connection.address.clear();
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
        forgetAddress(connection);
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
        open->closeUnlessPast(Connection::Phase::Waiting, [](Connection&) {});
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
