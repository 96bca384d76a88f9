#include "server/http/TrustedProxies.h"

#include <gtest/gtest.h>

namespace plumcrest::server::http {
namespace {

std::vector<IpRange> ranges(std::initializer_list<std::string_view> texts)
{
    std::vector<IpRange> parsed;
    for (const auto text : texts) {
        const auto range = IpRange::parse(text);
        EXPECT_TRUE(range) << text;
        if (range) {
            parsed.push_back(*range);
        }
    }
    return parsed;
}

TEST(IpAddress, ParsesBothFamiliesAndRangesAndRefusesTheRest)
{
    for (const auto* good : {"10.1.2.3", "::1", "2001:db8::7", "::ffff:10.1.2.3", "fe80::1%eth0"}) {
        EXPECT_TRUE(IpAddress::parse(good)) << good;
    }
    for (const auto* bad : {"", "10.1.2", "10.1.2.3.4", "localhost", "2001:db8:::1", "10.1.2.3 "}) {
        EXPECT_FALSE(IpAddress::parse(bad)) << bad;
    }
    for (const auto* bad : {"10.0.0.0/33", "2001:db8::/129", "10.0.0.0/", "10.0.0.0/8x", "/8", "x/8"}) {
        EXPECT_FALSE(IpRange::parse(bad)) << bad;
    }
    const auto network = IpRange::parse("10.0.0.0/9");
    ASSERT_TRUE(network);
    EXPECT_TRUE(network->contains(*IpAddress::parse("10.127.255.255")));
    EXPECT_FALSE(network->contains(*IpAddress::parse("10.128.0.0")));
    EXPECT_TRUE(network->contains(*IpAddress::parse("::ffff:10.1.0.1"))) << "an IPv4 client on a dual-stack socket";
    EXPECT_FALSE(network->contains(*IpAddress::parse("::a01:1"))) << "an IPv6 address is not IPv4";
    EXPECT_TRUE(IpRange::parse("2001:db8::/32")->contains(*IpAddress::parse("2001:db8:ffff::1")));
    EXPECT_TRUE(IpRange::parse("0.0.0.0/0")->contains(*IpAddress::parse("192.0.2.1")));
}

TEST(IpAddress, AnIpv6ClientIsCountedByIts64Network)
{
    EXPECT_EQ(IpAddress::parse("192.0.2.7")->rateBucket(), "192.0.2.7");
    EXPECT_EQ(IpAddress::parse("::ffff:192.0.2.7")->rateBucket(), "192.0.2.7");
    EXPECT_EQ(IpAddress::parse("2001:db8:1:2:aaaa::1")->rateBucket(), "2001:db8:1:2::/64");
    EXPECT_EQ(IpAddress::parse("2001:db8:1:2:bbbb:cccc:dddd:eeee")->rateBucket(), "2001:db8:1:2::/64");
    EXPECT_NE(IpAddress::parse("2001:db8:1:3::1")->rateBucket(), "2001:db8:1:2::/64");
}

TEST(TrustedProxies, TakeTheNearestUntrustedHopOnlyFromATrustedPeer)
{
    const TrustedProxies none;
    const TrustedProxies balancers(ranges({"10.0.0.0/8", "2001:db8:ffff::/48"}));
    const struct {
        const TrustedProxies& proxies;
        std::string_view peer;
        std::string_view forwardedFor;
        std::string_view bucket;
    } cases[] = {
        {none, "10.0.0.5", "198.51.100.1", "10.0.0.5"},
        {balancers, "192.0.2.9", "198.51.100.1", "192.0.2.9"},
        {balancers, "10.0.0.5", "", "10.0.0.5"},
        {balancers, "10.0.0.5", "198.51.100.1", "198.51.100.1"},
        {balancers, "10.0.0.5", "203.0.113.66, 198.51.100.1, 10.9.9.9", "198.51.100.1"},
        {balancers, "10.0.0.5", "10.1.1.1,10.2.2.2", "10.1.1.1"},
        {balancers, "10.0.0.5", "198.51.100.1, not-an-address", "10.0.0.5"},
        {balancers, "10.0.0.5", " 2001:db8:1:2::99 ", "2001:db8:1:2::/64"},
        {balancers, "2001:db8:ffff:1::1", "198.51.100.1", "198.51.100.1"},
        {balancers, "::ffff:10.0.0.5", "198.51.100.1", "198.51.100.1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.proxies.clientBucket(c.peer, c.forwardedFor), c.bucket) << c.peer << " / " << c.forwardedFor;
    }
}

}  // namespace
}  // namespace plumcrest::server::http
