#include "server/ReferenceDay.h"

#include "server/RateLimiter.h"

#include <gtest/gtest.h>

namespace plumcrest::server {
namespace {

TEST(ReferenceDay, AcceptsOnlyRealDatesInTheExactForm)
{
    for (const auto* good : {"2026-12-18", "2024-02-29", "0001-01-01", "9999-12-31"}) {
        EXPECT_TRUE(parseReferenceDate(good)) << good;
    }
    for (const auto* bad : {"", "2026-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "2026-4-03", "20260403",
                            "2026-04-03T00:00", " 2026-04-03", "2026/04/03", "２０２６-04-03", "2026-04-0x"}) {
        EXPECT_FALSE(parseReferenceDate(bad)) << bad;
    }
}

TEST(ReferenceDay, IsoWeekUsesTheWeeksOwnYear)
{
    const struct {
        const char* day;
        const char* week;
    } cases[] = {
        {"2026-12-18", "2026-W51"}, {"2026-12-21", "2026-W52"}, {"2026-12-27", "2026-W52"}, {"2026-12-28", "2026-W53"},
        {"2027-01-03", "2026-W53"}, {"2027-01-04", "2027-W01"}, {"2024-12-30", "2025-W01"}, {"2021-01-01", "2020-W53"},
        {"0042-03-01", "0042-W09"}, {"0001-01-01", "0001-W01"}, {"0999-12-31", "1000-W01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isoWeekOf(*parseReferenceDate(c.day)), c.week) << c.day;
    }
}

TEST(ReferenceDay, KnowsTimeZoneDatabaseIdentifiers)
{
    for (const auto* known : {"Europe/Berlin", "America/New_York", "UTC", "Asia/Kolkata", "US/Pacific"}) {
        EXPECT_TRUE(isKnownTimeZone(known)) << known;
    }
    for (const auto* unknown : {"", "Etc/Unknown", "Mars/Olympus_Mons", "Europe/Berlin ", "europe/berlin", "GMT+5", "\xff"}) {
        EXPECT_FALSE(isKnownTimeZone(unknown)) << unknown;
    }
}

TEST(RateLimiter, AllowsABurstThenRefillsEvenly)
{
    auto now = RateLimiter::Clock::time_point{};
    RateLimiter limiter(3, [&] { return now; });
    EXPECT_FALSE(limiter.acquire("a"));
    EXPECT_FALSE(limiter.acquire("a"));
    EXPECT_FALSE(limiter.acquire("a"));
    EXPECT_EQ(limiter.acquire("a"), 20);
    EXPECT_FALSE(limiter.acquire("b")) << "callers have buckets of their own";
    now += std::chrono::seconds(15);
    EXPECT_EQ(limiter.acquire("a"), 5);
    now += std::chrono::seconds(5);
    EXPECT_FALSE(limiter.acquire("a"));
    EXPECT_TRUE(limiter.acquire("a"));
}

TEST(RateLimiter, ZeroIsOff)
{
    RateLimiter limiter(0);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_FALSE(limiter.acquire("a"));
    }
}

}  // namespace
}  // namespace plumcrest::server
