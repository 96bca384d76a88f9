#include "model/CalendarEventDetails.h"

#include "support/DistinctMembers.h"

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

CalendarEventDetails sample()
{
    return {"Lunch", "notes", "Café", "2025-03-14", "", "12:00", "13:00", "Europe/Berlin"};
}

TEST(CalendarEventDetailsTest, EqualityComparesEveryFieldCanonically)
{
    EXPECT_EQ(sample(), sample());

    auto otherZone = sample();
    otherZone.timeZone = "Europe/Paris";
    EXPECT_NE(sample(), otherZone);

    // "é" precomposed and as e + combining acute are the same text.
    auto decomposed = sample();
    decomposed.location = "Cafe\xCC\x81";
    EXPECT_EQ(sample(), decomposed);

    auto otherTitle = sample();
    otherTitle.title = "lunch";
    EXPECT_NE(sample(), otherTitle);
}

TEST(CalendarEventDetailsTest, EveryMemberTakesPartInEquality)
{
    const auto record = testing::withDistinctMembers<CalendarEventDetails>();
    for (std::size_t position = 0; position < testing::kMemberCount<CalendarEventDetails>; ++position) {
        EXPECT_NE(record, testing::withMemberChanged(record, position)) << "member " << position;
    }
}

TEST(CalendarEventDetailsTest, BlankRecordHoldsOnlyTheZone)
{
    const auto blank = CalendarEventDetails::blank("America/New_York");
    EXPECT_EQ(blank, (CalendarEventDetails{"", "", "", "", "", "", "", "America/New_York"}));
}

}  // namespace
}  // namespace plumcrest
