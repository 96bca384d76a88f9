#include "services/CalendarLinks.h"

#include "model/UserText.h"
#include "services/Timestamps.h"

#include <plumcrest/BuildConfig.h>

#include <boost/url/encode.hpp>
#include <boost/url/param.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>
#include <boost/url/url.hpp>

namespace plumcrest {
namespace {

constexpr std::string_view kBrowserSubtitle =
    PLUMCREST_TEXT("plumcrest::UserText", "Open a prefilled browser draft");

std::string baseAddress(std::string_view host, std::string_view path)
{
    return std::string("https://").append(host).append(path);
}

std::string encodedComponent(std::string_view text)
{
    return boost::urls::encode(text, boost::urls::unreserved_chars);
}

}  // namespace

std::optional<std::string> urlWithQuery(std::string_view baseAddress, const std::vector<QueryItem>& items)
{
    auto parsed = boost::urls::parse_uri(baseAddress);
    if (!parsed) {
        return std::nullopt;
    }
    boost::urls::url url(*parsed);
    url.remove_query();
    auto params = url.encoded_params();
    for (const auto& [name, value] : items) {
        const std::string encodedName = encodedComponent(name);
        const std::string encodedValue = encodedComponent(value);
        params.append(boost::urls::param_pct_view(encodedName, encodedValue));
    }
    return std::string(url.buffer());
}

std::optional<std::string> googleCalendarURL(const CalendarEventDetails& details, const ResolvedDateRange& range)
{
    return urlWithQuery(baseAddress(build::kGoogleHost, "/calendar/render"),
                        {
                            {"action", "TEMPLATE"},
                            {"text", details.title},
                            {"details", details.description},
                            {"location", details.location},
                            {"dates", utcCompactTimestamp(range.startDate) + "/" + utcCompactTimestamp(range.endDate)},
                            {"ctz", range.timeZoneId()},
                        });
}

std::optional<std::string> outlookCalendarURL(const CalendarEventDetails& details, const ResolvedDateRange& range)
{
    return urlWithQuery(baseAddress(build::kOutlookHost, "/calendar/0/deeplink/compose"),
                        {
                            {"path", "/calendar/action/compose"},
                            {"rru", "addevent"},
                            {"subject", details.title},
                            {"body", details.description},
                            {"location", details.location},
                            {"startdt", isoTimestamp(range.startDate, *range.timeZone)},
                            {"enddt", isoTimestamp(range.endDate, *range.timeZone)},
                        });
}

std::optional<std::string> yahooCalendarURL(const CalendarEventDetails& details, const ResolvedDateRange& range)
{
    return urlWithQuery(baseAddress(build::kYahooHost, "/"),
                        {
                            {"v", "60"},
                            {"view", "d"},
                            {"type", "20"},
                            {"title", details.title},
                            {"desc", details.description},
                            {"in_loc", details.location},
                            {"st", localCompactTimestamp(range.startDate, *range.timeZone)},
                            {"et", localCompactTimestamp(range.endDate, *range.timeZone)},
                        });
}

std::vector<CalendarDestinationLink> calendarLinks(const CalendarEventDetails& details,
                                                   const CurrentTimeZone& currentTimeZone)
{
    const ResolvedDateRange range = resolvedDateRange(details, currentTimeZone);
    using Kind = CalendarDestinationLink::DestinationKind;
    return {
        {"local", PLUMCREST_TEXT("plumcrest::UserText", "Calendar"),
         PLUMCREST_TEXT("plumcrest::UserText", "Save to this computer's calendar"), std::nullopt, Kind::localCalendar},
        {"google", PLUMCREST_TEXT("plumcrest::UserText", "Google Calendar"), std::string(kBrowserSubtitle),
         googleCalendarURL(details, range), Kind::browser},
        // A product's name, the same in every language.
        {"outlook", "Outlook", std::string(kBrowserSubtitle), outlookCalendarURL(details, range), Kind::browser},
        {"yahoo", PLUMCREST_TEXT("plumcrest::UserText", "Yahoo Calendar"), std::string(kBrowserSubtitle),
         yahooCalendarURL(details, range), Kind::browser},
    };
}

}  // namespace plumcrest
