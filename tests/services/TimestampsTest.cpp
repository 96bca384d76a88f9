#include "services/Timestamps.h"

#include "ServicesTestSupport.h"

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

using test::utc;
using test::zone;

TEST(TimestampsTest, WritesTheThreeFormsInTheirZones)
{
    struct Case {
        Instant instant;
        const char* zone;
        const char* iso;
        const char* local;
        const char* utcCompact;
    };
    const Case cases[] = {
        {utc(2025, 3, 14, 9, 0), "Europe/Berlin", "2025-03-14T10:00:00+01:00", "20250314T100000", "20250314T090000Z"},
        {utc(2025, 3, 14, 14, 0), "America/New_York", "2025-03-14T10:00:00-04:00", "20250314T100000",
         "20250314T140000Z"},
        {utc(2025, 1, 10, 9, 0), "Europe/London", "2025-01-10T09:00:00Z", "20250110T090000", "20250110T090000Z"},
        {utc(2025, 3, 14, 9, 0), "UTC", "2025-03-14T09:00:00Z", "20250314T090000", "20250314T090000Z"},
        {utc(2025, 3, 14, 4, 35), "Asia/Kolkata", "2025-03-14T10:05:00+05:30", "20250314T100500", "20250314T043500Z"},
        {utc(2025, 3, 31, 22, 0), "Europe/Berlin", "2025-04-01T00:00:00+02:00", "20250401T000000", "20250331T220000Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const auto eventZone = zone(c.zone);
        EXPECT_EQ(isoTimestamp(c.instant, *eventZone), c.iso);
        EXPECT_EQ(localCompactTimestamp(c.instant, *eventZone), c.local);
        EXPECT_EQ(utcCompactTimestamp(c.instant), c.utcCompact);
    }
}

}  // namespace
}  // namespace plumcrest
