#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plumcrest::server::http {

// An IPv4 or IPv6 address; IPv4 is kept as its IPv4-mapped IPv6 form, so a client reaching a
// dual-stack socket compares equal to the same client on an IPv4 one.
class IpAddress {
public:
    static std::optional<IpAddress> parse(std::string_view text);

    bool isV4() const;
    // Whether the first `bits` bits (of the IPv4 address for IPv4) equal those of `other`.
    bool sharesPrefix(const IpAddress& other, unsigned bits) const;
    // The caller a rate limit counts: the address itself for IPv4, its /64 network for IPv6,
    // since one IPv6 host commonly holds a whole /64.
    std::string rateBucket() const;

private:
    std::array<std::uint8_t, 16> m_bytes{};
};

// A network in CIDR notation ("10.0.0.0/8", "2001:db8::/32"); a bare address is a network of one.
class IpRange {
public:
    static std::optional<IpRange> parse(std::string_view text);

    bool contains(const IpAddress& address) const;

private:
    IpAddress m_network;
    unsigned m_bits = 0;
};

}  // namespace plumcrest::server::http
