#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <functional>
#include <mutex>
#include <vector>

namespace plumcrest::server::http {

// Runs on one worker's thread the rests of requests that the store's thread hands back: all
// those handed over meanwhile run in one handler, so a committed group costs one post to the
// worker instead of one per request.
class Inbox {
public:
    explicit Inbox(boost::asio::io_context& worker)
        : m_worker(worker)
    {
    }

    void post(std::function<void()> rest)
    {
        bool first = false;
        {
            std::lock_guard lock(m_mutex);
            first = m_pending.empty();
            m_pending.push_back(std::move(rest));
        }
        if (first) {
            boost::asio::post(m_worker, [this] { runPending(); });
        }
    }

private:
    void runPending()
    {
        {
            std::lock_guard lock(m_mutex);
            m_running.swap(m_pending);
        }
        for (auto& rest : m_running) {
            rest();
        }
        m_running.clear();
    }

    boost::asio::io_context& m_worker;
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
    // Only touched on the worker's thread.
    std::vector<std::function<void()>> m_running;
};

// A worker context, run by a thread of its own, and its inbox. Each connection lives on one
// worker, so its steps never hand over between threads.
struct Worker {
    boost::asio::io_context context{1};
    Inbox inbox{context};
};

}  // namespace plumcrest::server::http
