#include "server/http/IpAddress.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace plumcrest::server::http {

namespace {

constexpr std::array<std::uint8_t, 12> kV4MappedPrefix = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
constexpr unsigned kV4PrefixBits = 96;

}  // namespace

std::optional<IpAddress> IpAddress::parse(std::string_view text)
{
    // A link-local address may name its interface ("fe80::1%eth0"); the address is what counts.
    text = text.substr(0, text.find('%'));
    // inet_pton wants a NUL-terminated string; no address text is longer than this.
    char terminated[INET6_ADDRSTRLEN + 1];
    if (text.empty() || text.size() >= sizeof terminated) {
        return std::nullopt;
    }
    std::memcpy(terminated, text.data(), text.size());
    terminated[text.size()] = '\0';
    IpAddress address;
    if (inet_pton(AF_INET6, terminated, address.m_bytes.data()) == 1) {
        return address;
    }
    std::copy(kV4MappedPrefix.begin(), kV4MappedPrefix.end(), address.m_bytes.begin());
    if (inet_pton(AF_INET, terminated, address.m_bytes.data() + kV4MappedPrefix.size()) == 1) {
        return address;
    }
    return std::nullopt;
}

bool IpAddress::isV4() const
{
    return std::equal(kV4MappedPrefix.begin(), kV4MappedPrefix.end(), m_bytes.begin());
}

bool IpAddress::sharesPrefix(const IpAddress& other, unsigned bits) const
{
    if (isV4() != other.isV4()) {
        return false;
    }
    bits = std::min(bits + (isV4() ? kV4PrefixBits : 0), 128u);
    const unsigned whole = bits / 8;
    if (!std::equal(m_bytes.begin(), m_bytes.begin() + whole, other.m_bytes.begin())) {
        return false;
    }
    const unsigned rest = bits % 8;
    if (rest == 0) {
        return true;
    }
    const auto mask = static_cast<std::uint8_t>(0xff << (8 - rest));
    return (m_bytes[whole] & mask) == (other.m_bytes[whole] & mask);
}

std::string IpAddress::rateBucket() const
{
    char text[INET6_ADDRSTRLEN];
    if (isV4()) {
        inet_ntop(AF_INET, m_bytes.data() + kV4MappedPrefix.size(), text, sizeof text);
        return text;
    }
    std::array<std::uint8_t, 16> network{};
    std::copy_n(m_bytes.begin(), 8, network.begin());
    inet_ntop(AF_INET6, network.data(), text, sizeof text);
    return std::string(text) + "/64";
}

std::optional<IpRange> IpRange::parse(std::string_view text)
{
    const auto slash = text.find('/');
    const auto network = IpAddress::parse(text.substr(0, slash));
    if (!network) {
        return std::nullopt;
    }
    const unsigned longest = network->isV4() ? 32 : 128;
    IpRange range;
    range.m_network = *network;
    range.m_bits = longest;
    if (slash != std::string_view::npos) {
        const auto bits = text.substr(slash + 1);
        const auto [end, error] = std::from_chars(bits.data(), bits.data() + bits.size(), range.m_bits);
        if (bits.empty() || error != std::errc{} || end != bits.data() + bits.size() || range.m_bits > longest) {
            return std::nullopt;
        }
    }
    return range;
}

bool IpRange::contains(const IpAddress& address) const
{
    return m_network.sharesPrefix(address, m_bits);
}

}  // namespace plumcrest::server::http
