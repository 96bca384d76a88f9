#include "server/http/DescriptorLimit.h"

#include <sys/resource.h>

#include <algorithm>

namespace plumcrest::server::http {

namespace {

// Standard streams, the listening socket, the store (a few SQLite files or PostgreSQL
// connections), the secret and certificate files while they are read, and room to spare.
constexpr std::uint64_t kOwnDescriptors = 64;
// An event loop's epoll, eventfd and timerfd.
constexpr std::uint64_t kPerWorker = 3;

}  // namespace

std::uint64_t raiseDescriptorLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return 1024;
    }
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            limit = raised;
        }
    }
    return limit.rlim_cur == RLIM_INFINITY ? UINT64_MAX : limit.rlim_cur;
}

int connectionsWithin(std::uint64_t limit, unsigned workers, int wanted)
{
    const std::uint64_t reserved = kOwnDescriptors + kPerWorker * workers;
    const std::uint64_t room = limit > reserved ? limit - reserved : 1;
    return static_cast<int>(std::clamp<std::uint64_t>(room, 1, static_cast<std::uint64_t>(std::max(wanted, 1))));
}

}  // namespace plumcrest::server::http
