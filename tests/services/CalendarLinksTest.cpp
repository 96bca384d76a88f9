#include "services/CalendarLinks.h"

#include "ServicesTestSupport.h"
#include "model/AppError.h"

#include <plumcrest/BuildConfig.h>

#include <boost/url/parse.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plumcrest {
namespace {

using test::pinnedZone;
using Kind = CalendarDestinationLink::DestinationKind;

CalendarEventDetails workedExample()
{
    return {"Team sync", "", "Room 4", "2025-03-14", "", "10:00", "", "Europe/Berlin"};
}

// The query as a provider reads it: split on "&" and "=", percent-escapes decoded, "+" a space.
std::vector<QueryItem> decodedQuery(const std::string& address)
{
    const auto url = boost::urls::parse_uri(address);
    EXPECT_TRUE(url) << address;
    std::vector<QueryItem> items;
    if (url) {
        for (const auto& param : url->params(boost::urls::encoding_opts(true))) {
            EXPECT_TRUE(param.has_value) << param.key;
            items.emplace_back(param.key, param.value);
        }
    }
    return items;
}

std::string addressOf(const std::vector<CalendarDestinationLink>& links, std::string_view id)
{
    for (const auto& link : links) {
        if (link.id == id) {
            EXPECT_TRUE(link.url) << id;
            return link.url.value_or("");
        }
    }
    ADD_FAILURE() << "no link " << id;
    return {};
}

std::string prefix(std::string_view host, std::string_view path)
{
    return std::string("https://").append(host).append(path).append("?");
}

TEST(CalendarLinksTest, WorkedExampleGivesTheFourDestinationsInOrder)
{
    const auto links = calendarLinks(workedExample(), pinnedZone("Asia/Tokyo"));
    ASSERT_EQ(links.size(), 4u);
    const struct {
        const char* id;
        const char* title;
        const char* subtitle;
        Kind kind;
    } expected[] = {
        {"local", "Calendar", "Save to this computer's calendar", Kind::localCalendar},
        {"google", "Google Calendar", "Open a prefilled browser draft", Kind::browser},
        {"outlook", "Outlook", "Open a prefilled browser draft", Kind::browser},
        {"yahoo", "Yahoo Calendar", "Open a prefilled browser draft", Kind::browser},
    };
    for (std::size_t i = 0; i < links.size(); ++i) {
        EXPECT_EQ(links[i].id, expected[i].id);
        EXPECT_EQ(links[i].title, expected[i].title);
        EXPECT_EQ(links[i].subtitle, expected[i].subtitle);
        EXPECT_EQ(links[i].kind, expected[i].kind);
        EXPECT_EQ(links[i].url.has_value(), expected[i].kind == Kind::browser) << links[i].id;
    }

    EXPECT_EQ(addressOf(links, "google"),
              prefix(build::kGoogleHost, "/calendar/render")
                  + "action=TEMPLATE&text=Team%20sync&details=&location=Room%204"
                    "&dates=20250314T090000Z%2F20250314T100000Z&ctz=Europe%2FBerlin");
    EXPECT_EQ(addressOf(links, "outlook"),
              prefix(build::kOutlookHost, "/calendar/0/deeplink/compose")
                  + "path=%2Fcalendar%2Faction%2Fcompose&rru=addevent&subject=Team%20sync&body=&location=Room%204"
                    "&startdt=2025-03-14T10%3A00%3A00%2B01%3A00&enddt=2025-03-14T11%3A00%3A00%2B01%3A00");
    EXPECT_EQ(addressOf(links, "yahoo"),
              prefix(build::kYahooHost, "/")
                  + "v=60&view=d&type=20&title=Team%20sync&desc=&in_loc=Room%204&st=20250314T100000&et=20250314T110000");
}

TEST(CalendarLinksTest, EveryProviderGetsItsItemsInOrderForEachZone)
{
    struct Case {
        const char* name;
        CalendarEventDetails details;
        std::vector<QueryItem> google;
        std::vector<QueryItem> outlook;
        std::vector<QueryItem> yahoo;
    };
    const Case cases[] = {
        {"New York daylight time",
         {"Team sync", "", "Room 4", "2025-03-14", "", "10:00", "", "America/New_York"},
         {{"action", "TEMPLATE"}, {"text", "Team sync"}, {"details", ""}, {"location", "Room 4"},
          {"dates", "20250314T140000Z/20250314T150000Z"}, {"ctz", "America/New_York"}},
         {{"path", "/calendar/action/compose"}, {"rru", "addevent"}, {"subject", "Team sync"}, {"body", ""},
          {"location", "Room 4"}, {"startdt", "2025-03-14T10:00:00-04:00"}, {"enddt", "2025-03-14T11:00:00-04:00"}},
         {{"v", "60"}, {"view", "d"}, {"type", "20"}, {"title", "Team sync"}, {"desc", ""}, {"in_loc", "Room 4"},
          {"st", "20250314T100000"}, {"et", "20250314T110000"}}},
        {"zero offset writes Z",
         {"Standup", "Daily", "", "2025-01-10", "", "09:00", "09:15", "Europe/London"},
         {{"action", "TEMPLATE"}, {"text", "Standup"}, {"details", "Daily"}, {"location", ""},
          {"dates", "20250110T090000Z/20250110T093000Z"}, {"ctz", "Europe/London"}},
         {{"path", "/calendar/action/compose"}, {"rru", "addevent"}, {"subject", "Standup"}, {"body", "Daily"},
          {"location", ""}, {"startdt", "2025-01-10T09:00:00Z"}, {"enddt", "2025-01-10T09:30:00Z"}},
         {{"v", "60"}, {"view", "d"}, {"type", "20"}, {"title", "Standup"}, {"desc", "Daily"}, {"in_loc", ""},
          {"st", "20250110T090000"}, {"et", "20250110T093000"}}},
        {"across the spring-forward change",
         {"Night shift", "", "", "2025-03-30", "", "01:30", "04:00", "Europe/Berlin"},
         {{"action", "TEMPLATE"}, {"text", "Night shift"}, {"details", ""}, {"location", ""},
          {"dates", "20250330T003000Z/20250330T020000Z"}, {"ctz", "Europe/Berlin"}},
         {{"path", "/calendar/action/compose"}, {"rru", "addevent"}, {"subject", "Night shift"}, {"body", ""},
          {"location", ""}, {"startdt", "2025-03-30T01:30:00+01:00"}, {"enddt", "2025-03-30T04:00:00+02:00"}},
         {{"v", "60"}, {"view", "d"}, {"type", "20"}, {"title", "Night shift"}, {"desc", ""}, {"in_loc", ""},
          {"st", "20250330T013000"}, {"et", "20250330T040000"}}},
        {"empty zone uses the current zone",
         {"Team sync", "", "Room 4", "2025-03-14", "", "10:00", "", ""},
         {{"action", "TEMPLATE"}, {"text", "Team sync"}, {"details", ""}, {"location", "Room 4"},
          {"dates", "20250314T010000Z/20250314T020000Z"}, {"ctz", "Asia/Tokyo"}},
         {{"path", "/calendar/action/compose"}, {"rru", "addevent"}, {"subject", "Team sync"}, {"body", ""},
          {"location", "Room 4"}, {"startdt", "2025-03-14T10:00:00+09:00"}, {"enddt", "2025-03-14T11:00:00+09:00"}},
         {{"v", "60"}, {"view", "d"}, {"type", "20"}, {"title", "Team sync"}, {"desc", ""}, {"in_loc", "Room 4"},
          {"st", "20250314T100000"}, {"et", "20250314T110000"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto links = calendarLinks(c.details, pinnedZone("Asia/Tokyo"));
        EXPECT_EQ(decodedQuery(addressOf(links, "google")), c.google);
        EXPECT_EQ(decodedQuery(addressOf(links, "outlook")), c.outlook);
        EXPECT_EQ(decodedQuery(addressOf(links, "yahoo")), c.yahoo);
    }
}

TEST(CalendarLinksTest, TextsReachEveryProviderAsTyped)
{
    const std::string texts[] = {
        "Q&A = fun",
        "#1 at 100% + tax",
        "a+b c",
        "%20 is not a space",
        "line one\nline two\r\nline three",
        "Café Müller, Zürich — 東京 🎉",
        "?x=1&y=2;z/../",
        " padded ",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        const CalendarEventDetails details{text, text + " (notes)", text + " (place)", "2025-03-14", "", "10:00", "",
                                           "Europe/Berlin"};
        const auto links = calendarLinks(details, pinnedZone("Asia/Tokyo"));
        const struct {
            const char* id;
            std::size_t count;
            std::size_t title;
            std::size_t description;
            std::size_t location;
        } providers[] = {{"google", 6, 1, 2, 3}, {"outlook", 7, 2, 3, 4}, {"yahoo", 8, 3, 4, 5}};
        for (const auto& provider : providers) {
            SCOPED_TRACE(provider.id);
            const std::string address = addressOf(links, provider.id);
            EXPECT_THAT(address, testing::Not(testing::HasSubstr("+")));
            const auto items = decodedQuery(address);
            ASSERT_EQ(items.size(), provider.count);
            EXPECT_EQ(items[provider.title].second, text);
            EXPECT_EQ(items[provider.description].second, text + " (notes)");
            EXPECT_EQ(items[provider.location].second, text + " (place)");
        }
    }
}

TEST(CalendarLinksTest, UnusableDatesGiveNoLinksAtAll)
{
    for (const auto& startDate : {"", "2025-13-01"}) {
        SCOPED_TRACE(startDate);
        const CalendarEventDetails details{"Team sync", "", "", startDate, "", "10:00", "", "Europe/Berlin"};
        try {
            calendarLinks(details, pinnedZone("Asia/Tokyo"));
            ADD_FAILURE() << "links were built";
        } catch (const AppError& error) {
            EXPECT_EQ(error.kind(), AppError::Kind::invalidDates);
        }
    }
}

TEST(CalendarLinksTest, UrlWithQueryReplacesTheQueryAndRejectsNonAddresses)
{
    EXPECT_EQ(urlWithQuery("https://example.com/path?old=1", {{"a b", "c&d"}, {"", ""}}),
              "https://example.com/path?a%20b=c%26d&=");
    EXPECT_EQ(urlWithQuery("not an address", {{"a", "b"}}), std::nullopt);
    EXPECT_EQ(urlWithQuery("https://exa mple.com/", {{"a", "b"}}), std::nullopt);
}

}  // namespace
}  // namespace plumcrest
