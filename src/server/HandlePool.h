#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

namespace plumcrest::server {

// The idle connections of a store, handed out one at a time; a caller waits while all are in
// use. The store keeps ownership of the connections.
template <class Handle>
class HandlePool {
public:
    // One connection for the lease's lifetime, given back however the scope is left.
    class Lease {
    public:
        explicit Lease(HandlePool& pool)
            : m_pool(pool)
            , m_handle(pool.acquire())
        {
        }
        ~Lease() { m_pool.release(m_handle); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Handle* get() const { return m_handle; }

    private:
        HandlePool& m_pool;
        Handle* m_handle;
    };

    void release(Handle* handle)
    {
        {
            std::lock_guard lock(m_mutex);
            m_idle.push_back(handle);
        }
        m_available.notify_one();
    }

    Handle* acquire()
    {
        std::unique_lock lock(m_mutex);
        m_available.wait(lock, [this] { return !m_idle.empty(); });
        Handle* handle = m_idle.back();
        m_idle.pop_back();
        return handle;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_available;
    std::vector<Handle*> m_idle;
};

}  // namespace plumcrest::server
