#include "platform/linux/CalendarFile.h"

#include "model/PlatformFailure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plumcrest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace std::string_literals;

// 2026-07-01T08:00:00Z and 2026-01-15T09:00:00Z.
constexpr double kSummerMorning = 1782892800000.0;
constexpr double kWinterMorning = 1768467600000.0;
constexpr double kHour = 3600000.0;

std::vector<std::string> physicalLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "line without CRLF";
        if (end == std::string::npos) {
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

int countLines(const std::string& text, const std::string& line)
{
    int count = 0;
    for (const std::string& each : physicalLines(text)) {
        count += each == line ? 1 : 0;
    }
    return count;
}

CalendarEvent event(std::string zone, double start, double end, std::string title = "Team sync")
{
    CalendarEvent e;
    e.title = std::move(title);
    e.location = "Room 4";
    e.notes = "Bring notes";
    e.startDate = start;
    e.endDate = end;
    e.timeZone = std::move(zone);
    return e;
}

// The content line of a property, folding undone.
std::string unfoldedProperty(const std::string& text, const std::string& name)
{
    std::string unfolded;
    bool inside = false;
    for (const std::string& line : physicalLines(text)) {
        if (inside && !line.empty() && line.front() == ' ') {
            unfolded += line.substr(1);
        } else if (inside) {
            break;
        } else if (line.rfind(name + ":", 0) == 0 || line.rfind(name + ";", 0) == 0) {
            inside = true;
            unfolded = line;
        }
    }
    return unfolded;
}

struct EscapeCase {
    std::string text;
    std::string escaped;
};

class EscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, EscapesTextValues)
{
    CalendarEvent e = event("UTC", kSummerMorning, kSummerMorning + kHour, GetParam().text);
    // An empty text is left out rather than written as an empty value.
    const std::string expected = GetParam().text.empty() ? "" : "SUMMARY:" + GetParam().escaped;
    EXPECT_EQ(unfoldedProperty(CalendarFile::eventComponent(e, "u", 0), "SUMMARY"), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, EscapeTest,
    ::testing::Values(EscapeCase{"plain", "plain"}, EscapeCase{"", ""},
                      EscapeCase{"a,b;c\\d", "a\\,b\\;c\\\\d"},
                      EscapeCase{"one\ntwo\r\nthree\rfour", "one\\ntwo\\nthree\\nfour"},
                      EscapeCase{"\\n is not a line break", "\\\\n is not a line break"},
                      EscapeCase{"x\nEND:VEVENT\nBEGIN:VEVENT", "x\\nEND:VEVENT\\nBEGIN:VEVENT"},
                      EscapeCase{"tab\tkept, bell\a and nul\0 dropped"s, "tab\tkept\\, bell and nul dropped"},
                      EscapeCase{"Caf\xC3\xA9 \xF0\x9F\x93\x85", "Caf\xC3\xA9 \xF0\x9F\x93\x85"},
                      EscapeCase{"colon: stays", "colon: stays"}));

TEST(CalendarFileTest, RefusesTextThatIsNotUtf8)
{
    EXPECT_THROW(CalendarFile::cleanedText("bad \xC3("), PlatformFailure);
    EXPECT_THROW(CalendarFile::eventComponent(event("UTC", 0, kHour, "bad \xC3("), "u", 0), PlatformFailure);
}

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

struct FoldCase {
    std::string name;
    std::string line;
};

class FoldTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldTest, FoldsAt75OctetsWithoutSplittingCharacters)
{
    const std::string& line = GetParam().line;
    CalendarEvent e = event("UTC", kSummerMorning, kSummerMorning + kHour);
    e.notes = line;
    const std::string text = CalendarFile::eventComponent(e, "u", 0);
    const std::vector<std::string> lines = physicalLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 75u) << "line " << i;
        EXPECT_FALSE(lines[i].empty());
        const std::string content = lines[i].front() == ' ' ? lines[i].substr(1) : lines[i];
        ASSERT_FALSE(content.empty()) << "an empty continuation line";
        EXPECT_NE(static_cast<unsigned char>(content.front()) & 0xC0, 0x80) << "line " << i << " starts mid-character";
    }
    EXPECT_EQ(unfoldedProperty(text, "DESCRIPTION"), "DESCRIPTION:" + line);
}

INSTANTIATE_TEST_SUITE_P(Table, FoldTest,
    ::testing::Values(FoldCase{"Short", "short"}, FoldCase{"Exactly75", std::string(63, 'a')},
                      FoldCase{"Exactly76", std::string(64, 'a')}, FoldCase{"Long", std::string(500, 'x')},
                      FoldCase{"TwoByteAcrossTheEdge", std::string(62, 'a') + repeated("\xC3\xA9", 20)},
                      FoldCase{"FourByteRun", "x" + repeated("\xF0\x9F\x93\x85", 60)}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(CalendarFileTest, TitleWithLineBreaksAndComponentLinesStaysOneEvent)
{
    const CalendarEvent e = event("Europe/Berlin", kSummerMorning, kSummerMorning + kHour,
                                  "Sync, part 1; room\r\nEND:VEVENT\nBEGIN:VEVENT\nSUMMARY:evil");
    const std::string text = CalendarFile::withEvent({}, e, "uid-1@plumcrest", kSummerMorning, "calendar.ics");
    EXPECT_EQ(countLines(text, "BEGIN:VEVENT"), 1);
    EXPECT_EQ(countLines(text, "END:VEVENT"), 1);
    EXPECT_EQ(countLines(text, "END:VCALENDAR"), 1);
    EXPECT_EQ(unfoldedProperty(text, "SUMMARY"), "SUMMARY:Sync\\, part 1\\; room\\nEND:VEVENT\\nBEGIN:VEVENT\\nSUMMARY:evil");
}

struct ZoneCase {
    std::string zone;
    double start;
    std::string localStart;
    std::string localEnd;
};

class ZoneTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneTest, WritesLocalTimesWithTzidAndAVtimezone)
{
    const ZoneCase& c = GetParam();
    const std::string text = CalendarFile::withEvent({}, event(c.zone, c.start, c.start + 1.5 * kHour), "u", c.start, "calendar.ics");
    EXPECT_THAT(text, HasSubstr("DTSTART;TZID=" + c.zone + ":" + c.localStart + "\r\n"));
    EXPECT_THAT(text, HasSubstr("DTEND;TZID=" + c.zone + ":" + c.localEnd + "\r\n"));
    EXPECT_EQ(countLines(text, "BEGIN:VTIMEZONE"), 1);
    EXPECT_EQ(countLines(text, "TZID:" + c.zone), 1);
    EXPECT_LT(text.find("END:VTIMEZONE"), text.find("BEGIN:VEVENT"));
}

INSTANTIATE_TEST_SUITE_P(Table, ZoneTest,
    ::testing::Values(ZoneCase{"Europe/Berlin", kSummerMorning, "20260701T100000", "20260701T113000"},
                      ZoneCase{"Europe/Berlin", kWinterMorning, "20260115T100000", "20260115T113000"},
                      ZoneCase{"America/New_York", kSummerMorning + 6 * kHour, "20260701T100000", "20260701T113000"},
                      ZoneCase{"America/New_York", kWinterMorning + 6 * kHour, "20260115T100000", "20260115T113000"},
                      // 2026-03-29T00:30Z: the Berlin end falls after the spring-forward gap.
                      ZoneCase{"Europe/Berlin", 1774744200000.0, "20260329T013000", "20260329T040000"}));

TEST(CalendarFileTest, UtcIsWrittenWithZAndNoVtimezone)
{
    for (const std::string zone : {"UTC", "Etc/UTC", "GMT"}) {
        const std::string text = CalendarFile::withEvent({}, event(zone, kSummerMorning, kSummerMorning + kHour), "u", 0, "calendar.ics");
        EXPECT_THAT(text, HasSubstr("DTSTART:20260701T080000Z\r\n")) << zone;
        EXPECT_THAT(text, HasSubstr("DTEND:20260701T090000Z\r\n")) << zone;
        EXPECT_THAT(text, Not(HasSubstr("VTIMEZONE"))) << zone;
        EXPECT_THAT(text, Not(HasSubstr("TZID"))) << zone;
    }
}

TEST(CalendarFileTest, RefusesUnknownZonesAndInjectedZoneText)
{
    for (const std::string zone : {"", "Mars/Olympus", "GMT+5", "Europe/Berlin:\r\nBEGIN:VEVENT"}) {
        EXPECT_THROW(CalendarFile::withEvent({}, event(zone, kSummerMorning, kSummerMorning + kHour), "u", 0, "calendar.ics"),
                     PlatformFailure)
            << zone;
    }
}

TEST(CalendarFileTest, WritesTheCalendarFrameAndEventProperties)
{
    const std::string text
        = CalendarFile::withEvent({}, event("UTC", kSummerMorning, kSummerMorning + kHour), "abc@plumcrest", kWinterMorning, "calendar.ics");
    const std::vector<std::string> lines = physicalLines(text);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines[1], "VERSION:2.0");
    EXPECT_THAT(lines[2], HasSubstr("PRODID:"));
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    for (const std::string expected : {"UID:abc@plumcrest", "DTSTAMP:20260115T090000Z", "SUMMARY:Team sync",
                                       "LOCATION:Room 4", "DESCRIPTION:Bring notes"}) {
        EXPECT_EQ(countLines(text, expected), 1) << expected;
    }
}

TEST(CalendarFileTest, AppendingReusesAZonesVtimezoneAndAddsNewOnes)
{
    std::string text = CalendarFile::withEvent({}, event("Europe/Berlin", kSummerMorning, kSummerMorning + kHour), "1", 0, "calendar.ics");
    text = CalendarFile::withEvent(text, event("Europe/Berlin", kWinterMorning, kWinterMorning + kHour), "2", 0, "calendar.ics");
    text = CalendarFile::withEvent(text, event("America/New_York", kWinterMorning, kWinterMorning + kHour), "3", 0, "calendar.ics");
    text = CalendarFile::withEvent(text, event("UTC", kWinterMorning, kWinterMorning + kHour), "4", 0, "calendar.ics");
    EXPECT_EQ(countLines(text, "BEGIN:VCALENDAR"), 1);
    EXPECT_EQ(countLines(text, "END:VCALENDAR"), 1);
    EXPECT_EQ(countLines(text, "BEGIN:VEVENT"), 4);
    EXPECT_EQ(countLines(text, "TZID:Europe/Berlin"), 1);
    EXPECT_EQ(countLines(text, "TZID:America/New_York"), 1);
    // Each zone comes before the first event that uses it.
    EXPECT_LT(text.find("END:VTIMEZONE"), text.find("DTSTART;TZID=Europe/Berlin"));
    EXPECT_LT(text.rfind("END:VTIMEZONE"), text.find("DTSTART;TZID=America/New_York"));
    EXPECT_GT(text.rfind("END:VTIMEZONE"), text.find("BEGIN:VEVENT"));
    EXPECT_EQ(physicalLines(text).back(), "END:VCALENDAR");
}

TEST(CalendarFileTest, RefusesToAppendToWhatIsNotACalendar)
{
    const CalendarEvent e = event("UTC", kSummerMorning, kSummerMorning + kHour);
    for (const std::string existing : {"hello\r\n", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n",
                                       "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\ntrailing\r\n", "X\r\nBEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"}) {
        EXPECT_THROW(CalendarFile::withEvent(existing, e, "u", 0, "calendar.ics"), PlatformFailure) << existing;
    }
}

TEST(CalendarFileTest, AppendsToACalendarWrittenWithBareLineFeeds)
{
    const std::string text = CalendarFile::withEvent("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:x\nEND:VCALENDAR\n",
                                                     event("UTC", kSummerMorning, kSummerMorning + kHour), "u", 0, "calendar.ics");
    EXPECT_EQ(text.find("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:x\nBEGIN:VEVENT\n"), 0u);
    EXPECT_THAT(text, HasSubstr("END:VEVENT\nEND:VCALENDAR\n"));
    EXPECT_THAT(text, Not(HasSubstr("\r")));
}

TEST(CalendarFileTest, EmptyTextsAreLeftOutAndAFileWithEmptyValuesStillTakesEvents)
{
    CalendarEvent bare = event("UTC", kSummerMorning, kSummerMorning + kHour);
    bare.location.clear();
    bare.notes = "\x01";  // nothing is left once cleaned
    std::string text = CalendarFile::withEvent({}, bare, "1", 0, "calendar.ics");
    EXPECT_THAT(text, Not(HasSubstr("LOCATION")));
    EXPECT_THAT(text, Not(HasSubstr("DESCRIPTION")));
    text = CalendarFile::withEvent(text, event("UTC", kWinterMorning, kWinterMorning + kHour), "2", 0, "calendar.ics");
    EXPECT_EQ(countLines(text, "BEGIN:VEVENT"), 2);

    const std::string withEmptyValues = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:old\r\n"
                                        "DTSTAMP:20260101T000000Z\r\nDTSTART:20260101T100000Z\r\nSUMMARY:Old\r\n"
                                        "LOCATION:\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    text = CalendarFile::withEvent(withEmptyValues, bare, "3", 0, "calendar.ics");
    EXPECT_EQ(countLines(text, "SUMMARY:Old"), 1);
    EXPECT_EQ(countLines(text, "UID:3"), 1);
    EXPECT_THAT(text, Not(HasSubstr("X-LIC-ERROR")));
}

TEST(CalendarFileTest, RefusesACalendarWithErrorsOrTwoCalendars)
{
    const CalendarEvent e = event("UTC", kSummerMorning, kSummerMorning + kHour);
    for (const std::string existing :
         {"BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:garbage\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
          "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\nBEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n",
          "BEGIN:VCALENDAR\r\nno property here\r\nEND:VCALENDAR\r\n"}) {
        EXPECT_THROW(CalendarFile::withEvent(existing, e, "u", 0, "calendar.ics"), PlatformFailure) << existing;
    }
}

}  // namespace
}  // namespace plumcrest
