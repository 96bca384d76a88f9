#include "platform/linux/SystemTimeZone.h"

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

TEST(SystemTimeZoneTest, TheHostsZoneIsItsDatabaseZoneOrUtc)
{
    const struct {
        const char* tz;
        const char* expected;
    } cases[] = {{"America/New_York", "America/New_York"}, {"Bogus/Zone", "Etc/UTC"}, {"", "Etc/UTC"}};
    for (const auto& c : cases) {
        testing::ScopedEnvironment environment;
        environment.set("TZ", std::string(c.tz));
        EXPECT_EQ(systemTimeZoneId(), c.expected) << "TZ=" << c.tz;
    }
}

}  // namespace
}  // namespace plumcrest
