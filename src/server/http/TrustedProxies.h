#pragma once

#include "server/http/IpAddress.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumcrest::server::http {

// The load balancers in front of the server. Only a request that comes from one of them has its
// client taken from X-Forwarded-For, and then the nearest hop that is not one of them: every
// hop to its right was added by a proxy we trust, everything to its left is the client's word.
class TrustedProxies {
public:
    TrustedProxies() = default;
    explicit TrustedProxies(std::vector<IpRange> ranges);

    // The rate-limit bucket of the client behind `peer` (the address the connection comes
    // from), given the request's X-Forwarded-For values joined by commas.
    std::string clientBucket(std::string_view peer, std::string_view forwardedFor) const;

    // The bucket of a peer that speaks for itself; none for a trusted proxy, whose clients are
    // known only from each request's X-Forwarded-For.
    std::optional<std::string> peerBucket(std::string_view peer) const;

private:
    bool trusts(const IpAddress& address) const;

    std::vector<IpRange> m_ranges;
};

}  // namespace plumcrest::server::http
