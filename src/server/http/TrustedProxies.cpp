#include "server/http/TrustedProxies.h"

#include <algorithm>

namespace plumcrest::server::http {

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

TrustedProxies::TrustedProxies(std::vector<IpRange> ranges)
    : m_ranges(std::move(ranges))
{
}

bool TrustedProxies::trusts(const IpAddress& address) const
{
    return std::any_of(m_ranges.begin(), m_ranges.end(), [&](const IpRange& range) { return range.contains(address); });
}

std::string TrustedProxies::clientBucket(std::string_view peer, std::string_view forwardedFor) const
{
    auto client = IpAddress::parse(peer);
    if (!client) {
        return std::string(peer);
    }
    // From the right: each hop is the address that the proxy to its right saw.
    while (trusts(*client) && !forwardedFor.empty()) {
        const auto comma = forwardedFor.rfind(',');
        const auto hop = trimmed(comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1));
        forwardedFor = comma == std::string_view::npos ? std::string_view() : forwardedFor.substr(0, comma);
        const auto address = IpAddress::parse(hop);
        if (!address) {
            // A trusted proxy wrote something that is not an address: the proxy is the client we know.
            break;
        }
        client = address;
    }
    return client->rateBucket();
}

std::optional<std::string> TrustedProxies::peerBucket(std::string_view peer) const
{
    const auto address = IpAddress::parse(peer);
    if (!address) {
        return std::string(peer);
    }
    if (trusts(*address)) {
        return std::nullopt;
    }
    return address->rateBucket();
}

}  // namespace plumcrest::server::http
