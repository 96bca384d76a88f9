#include "extraction/CivilDate.h"

#include <gtest/gtest.h>

namespace plumcrest::extraction {
namespace {

TEST(CivilDateTest, ParsesOnlyValidIsoDays)
{
    EXPECT_EQ(CivilDate::parse("2024-02-29"), (CivilDate{2024, 2, 29}));
    for (const char* bad : {"2023-02-29", "2024-13-01", "2024-1-01", "20240101", "", "abcd-ef-gh", "2024-00-10"}) {
        EXPECT_FALSE(CivilDate::parse(bad)) << bad;
    }
}

TEST(CivilDateTest, CountsDaysAndWeekdaysAcrossMonthsYearsAndEras)
{
    struct Case {
        CivilDate from;
        long days;
        CivilDate to;
        int weekday;
    };
    const Case cases[] = {
        {{1970, 1, 1}, 0, {1970, 1, 1}, 4},
        {{2026, 3, 10}, 1, {2026, 3, 11}, 3},
        {{2024, 2, 28}, 1, {2024, 2, 29}, 4},
        {{2023, 12, 31}, 1, {2024, 1, 1}, 1},
        {{2000, 3, 1}, -1, {2000, 2, 29}, 2},
        {{1900, 3, 1}, -1, {1900, 2, 28}, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.plusDays(c.days), c.to) << c.from.toString();
        EXPECT_EQ(c.to.weekday(), c.weekday) << c.to.toString();
        EXPECT_EQ(CivilDate::fromDayNumber(c.to.dayNumber()), c.to);
    }
}

TEST(CivilDateTest, AddingMonthsKeepsTheDayOrTakesTheMonthsLastDay)
{
    EXPECT_EQ((CivilDate{2026, 1, 31}.plusMonths(1)), (CivilDate{2026, 2, 28}));
    EXPECT_EQ((CivilDate{2024, 1, 31}.plusMonths(1)), (CivilDate{2024, 2, 29}));
    EXPECT_EQ((CivilDate{2026, 11, 15}.plusMonths(3)), (CivilDate{2027, 2, 15}));
    EXPECT_EQ((CivilDate{2026, 3, 10}.plusMonths(-3)), (CivilDate{2025, 12, 10}));
    EXPECT_EQ((CivilDate{2026, 3, 10}.toString()), "2026-03-10");
}

TEST(CivilDateTest, WritesTheDateWithFourDigitYearAndTwoDigitMonthAndDay)
{
    const struct {
        CivilDate date;
        const char* text;
    } cases[] = {
        {{2026, 12, 31}, "2026-12-31"},
        {{2027, 1, 9}, "2027-01-09"},
        {{987, 10, 20}, "0987-10-20"},
        {{5, 1, 1}, "0005-01-01"},
        {{0, 1, 1}, "0000-01-01"},
        {{9999, 12, 31}, "9999-12-31"},
        {{10000, 1, 1}, "10000-01-01"},
        {{-44, 3, 15}, "-044-03-15"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.date.toString(), c.text);
    }
}

}  // namespace
}  // namespace plumcrest::extraction
