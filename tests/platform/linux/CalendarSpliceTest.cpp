#include "platform/linux/CalendarSplice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace plumcrest {
namespace {

const std::string kEvent = "BEGIN:VEVENT\r\nUID:new\r\nEND:VEVENT\r\n";

struct InsertCase {
    std::string name;
    std::string calendar;
    std::optional<std::string> expected;
};

class InsertTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertTest, InsertsBeforeTheFinalEndAndKeepsEveryOtherByte)
{
    EXPECT_EQ(CalendarSplice::inserted(GetParam().calendar, kEvent), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, InsertTest,
    ::testing::Values(
        InsertCase{"Crlf", "BEGIN:VCALENDAR\r\nX:1\r\nEND:VCALENDAR\r\n",
                   "BEGIN:VCALENDAR\r\nX:1\r\n" + kEvent + "END:VCALENDAR\r\n"},
        InsertCase{"BareLineFeeds", "BEGIN:VCALENDAR\nX:1\nEND:VCALENDAR\n",
                   "BEGIN:VCALENDAR\nX:1\nBEGIN:VEVENT\nUID:new\nEND:VEVENT\nEND:VCALENDAR\n"},
        InsertCase{"NoFinalLineEndAndBlankLinesAfter", "BEGIN:VCALENDAR\r\nend:vcalendar  \r\n\r\n \t",
                   "BEGIN:VCALENDAR\r\n" + kEvent + "end:vcalendar  \r\n\r\n \t"},
        InsertCase{"AnEarlierEndIsNotTheFinalOne",
                   "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\nBEGIN:X-MINE\r\nEND:X-MINE\r\nEND:VCALENDAR\r\n",
                   "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\nBEGIN:X-MINE\r\nEND:X-MINE\r\n" + kEvent + "END:VCALENDAR\r\n"},
        InsertCase{"TextAfterTheEnd", "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\nnotes\r\n", std::nullopt},
        InsertCase{"AFoldedLineIsNotAnEnd", "BEGIN:VCALENDAR\r\nX:a\r\n END:VCALENDAR\r\n", std::nullopt},
        InsertCase{"Empty", "", std::nullopt}),
    [](const auto& testCase) { return testCase.param.name; });

const std::string kTheirs = "BEGIN:VEVENT\r\nUID:theirs\r\nSUMMARY:keep\r\nEND:VEVENT\r\n";
const std::string kFramedStart = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
const std::string kFramedEnd = "END:VCALENDAR\r\n";

struct RemoveCase {
    std::string name;
    std::string removedPart;  // the lines that go, between kTheirs and the end
    std::string uid;
    bool removes;
};

class RemoveTest : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(RemoveTest, RemovesExactlyTheLinesOfTheComponentsWithTheUid)
{
    const RemoveCase& c = GetParam();
    const std::string calendar = kFramedStart + kTheirs + c.removedPart + kFramedEnd;
    const std::string expected = c.removes ? kFramedStart + kTheirs + kFramedEnd : calendar;
    EXPECT_EQ(CalendarSplice::removed(calendar, c.uid), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RemoveTest,
    ::testing::Values(
        RemoveCase{"Event", kEvent, "new", true},
        RemoveCase{"WithAlarmAndBareLineFeeds",
                   "BEGIN:VEVENT\nUID:new\nBEGIN:VALARM\nUID:inner\nEND:VALARM\nEND:VEVENT\n", "new", true},
        RemoveCase{"FoldedUidAndParameters", "BEGIN:VEVENT\r\nuid;X-Q=\"a:b\":ne\r\n w\r\nEND:VEVENT\r\n", "new", true},
        RemoveCase{"TheEventAndItsChangedOccurrence",
                   kEvent + "BEGIN:VEVENT\r\nUID:new\r\nRECURRENCE-ID:20260101T100000Z\r\nEND:VEVENT\r\n", "new", true},
        RemoveCase{"AnotherUid", kEvent, "ne", false},
        RemoveCase{"OnlyANestedComponentHasTheUid",
                   "BEGIN:VEVENT\r\nUID:x\r\nBEGIN:VALARM\r\nUID:new\r\nEND:VALARM\r\nEND:VEVENT\r\n", "new", false},
        RemoveCase{"AComponentThatNeverEnds", "BEGIN:VEVENT\r\nUID:new\r\n", "new", false}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(CalendarSpliceTest, RemovingWhatWasInsertedGivesTheCalendarBack)
{
    for (const std::string& calendar : {kFramedStart + kTheirs + kFramedEnd, std::string("BEGIN:VCALENDAR\nEND:VCALENDAR")}) {
        const std::optional<std::string> added = CalendarSplice::inserted(calendar, kEvent);
        ASSERT_TRUE(added) << calendar;
        EXPECT_NE(*added, calendar);
        EXPECT_EQ(CalendarSplice::removed(*added, "new"), calendar);
    }
}

}  // namespace
}  // namespace plumcrest
