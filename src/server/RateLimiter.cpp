#include "server/RateLimiter.h"

#include <cmath>

namespace plumcrest::server {

namespace {

// Past this many callers, buckets that have refilled completely are dropped: they hold nothing
// a fresh bucket would not.
constexpr std::size_t kPruneThreshold = 100000;

}  // namespace

RateLimiter::RateLimiter(int perMinute, std::function<Clock::time_point()> now)
    : perMinute_(perMinute)
    , now_(std::move(now))
{
}

std::optional<int> RateLimiter::acquire(const std::string& caller)
{
    if (perMinute_ <= 0) {
        return std::nullopt;
    }
    const double capacity = perMinute_;
    const double perSecond = capacity / 60.0;
    const auto now = now_();
    std::lock_guard lock(mutex_);
    if (buckets_.size() >= kPruneThreshold) {
        forgetFullBuckets(now);
    }
    auto [it, inserted] = buckets_.try_emplace(caller, Bucket{capacity, now});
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
    const double capacity = perMinute_;
    const double perSecond = capacity / 60.0;
    std::erase_if(buckets_, [&](const auto& entry) {
        const double elapsed = std::chrono::duration<double>(now - entry.second.updated).count();
        return entry.second.tokens + elapsed * perSecond >= capacity;
    });
}

}  // namespace plumcrest::server
