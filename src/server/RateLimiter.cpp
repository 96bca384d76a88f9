#include "server/RateLimiter.h"

#include <cmath>

namespace plumcrest::server {

namespace {

// Past this many callers, buckets that have refilled completely are dropped: they hold nothing
// a fresh bucket would not.
constexpr std::size_t kPruneThreshold = 100000;

}  // namespace

RateLimiter::RateLimiter(int perMinute, std::function<Clock::time_point()> now)
    : m_perMinute(perMinute)
    , m_now(std::move(now))
{
}

std::optional<int> RateLimiter::acquire(const std::string& caller)
{
    if (m_perMinute <= 0) {
        return std::nullopt;
    }
    const double capacity = m_perMinute;
    const double perSecond = capacity / 60.0;
    const auto now = m_now();
    std::lock_guard lock(m_mutex);
    if (m_buckets.size() >= kPruneThreshold) {
        forgetFullBuckets(now);
    }
    auto [it, inserted] = m_buckets.try_emplace(caller, Bucket{capacity, now});
    Bucket& bucket = it->second;
    if (!inserted) {
        const double elapsed = std::chrono::duration<double>(now - bucket.updated).count();
        bucket.tokens = std::min(capacity, bucket.tokens + elapsed * perSecond);
        bucket.updated = now;
    }
    if (bucket.tokens >= 1.0) {
        bucket.tokens -= 1.0;
        return std::nullopt;
    }
    return std::max(1, static_cast<int>(std::ceil((1.0 - bucket.tokens) / perSecond)));
}

void RateLimiter::forgetFullBuckets(Clock::time_point now)
{
    const double capacity = m_perMinute;
    const double perSecond = capacity / 60.0;
    std::erase_if(m_buckets, [&](const auto& entry) {
        const double elapsed = std::chrono::duration<double>(now - entry.second.updated).count();
        return entry.second.tokens + elapsed * perSecond >= capacity;
    });
}

}  // namespace plumcrest::server
