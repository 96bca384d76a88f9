#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace plumcrest::server {

// A token bucket per caller: `perMinute` requests in a burst, refilled evenly over a minute.
// Thread-safe. A rate of 0 lets everything through.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimiter(int perMinute, std::function<Clock::time_point()> now = Clock::now);

    // Takes one token for `caller`; when none is left, returns the whole seconds until one is.
    std::optional<int> acquire(const std::string& caller);

private:
    struct Bucket {
        double tokens;
        Clock::time_point updated;
    };

    void forgetFullBuckets(Clock::time_point now);

    int m_perMinute;
    std::function<Clock::time_point()> m_now;
    std::mutex m_mutex;
    std::unordered_map<std::string, Bucket> m_buckets;
};

}  // namespace plumcrest::server
