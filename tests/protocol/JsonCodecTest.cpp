#include "protocol/JsonCodec.h"

#include "support/DistinctMembers.h"

#include <gtest/gtest.h>

#include <limits>

namespace plumcrest {
namespace {

const char* const kDetails = R"({"title":"T","description":"D","location":"L","startDate":"2025-03-14",)"
                             R"("endDate":"","startTime":"14:30","endTime":"","timeZone":"Europe/Berlin"})";

TEST(JsonCodecTest, RequestsAreCompactInFieldOrderWithTheMixedKeyStyle)
{
    EXPECT_EQ(encodeJson(InstallRequest{InstallRequest::defaultBrowser, "1.2.3", std::nullopt}),
              R"({"browser":"Linux App","extension_version":"1.2.3"})");
    EXPECT_EQ(encodeJson(TextConversionRequest{"Lunch \"at\" 1", "2025-03-10", "America/New_York", "k"}),
              R"({"text":"Lunch \"at\" 1","referenceDate":"2025-03-10","referenceTimezone":"America/New_York",)"
              R"("anonymized_key":"k"})");
}

TEST(JsonCodecTest, StringsAreEscapedWholeHoweverLong)
{
    // Control characters, quotes and backslashes escaped, other characters as they are, and a text
    // longer than one piece of the writer's output.
    const std::string text = std::string("Tab\t \"q\" \\ \x01 Café 😀") + std::string(3000, 'x') + "\n";
    const std::string expected = std::string(R"({"text":"Tab\t \"q\" \\ \u0001 Café 😀)") + std::string(3000, 'x') +
                                 R"(\n","referenceDate":"","referenceTimezone":"","anonymized_key":""})";
    const auto encoded = encodeJson(TextConversionRequest{text, "", "", ""});
    EXPECT_EQ(encoded, expected);
    EXPECT_EQ(decodeJson<TextConversionRequest>(encoded).text, text);
}

TEST(JsonCodecTest, EventRecordRoundTripsAndNeedsAllEightStringKeys)
{
    const auto details = decodeJson<CalendarEventDetails>(kDetails);
    EXPECT_EQ(details.startTime, "14:30");
    EXPECT_EQ(encodeJson(details), kDetails);

    const auto empty = decodeJson<CalendarEventDetails>(
        R"({"title":"","description":"","location":"","startDate":"","endDate":"","startTime":"","endTime":"","timeZone":""})");
    EXPECT_EQ(empty, CalendarEventDetails{});

    for (const char* key : {"title", "description", "location", "startDate", "endDate", "startTime", "endTime", "timeZone"}) {
        const std::string quoted = std::string("\"") + key + "\":";
        std::string body = kDetails;
        const auto at = body.find(quoted) + quoted.size();
        const auto end = body.find_first_of(",}", at);
        for (const char* replacement : {"null", "7", "[]"}) {
            std::string wrong = body;
            wrong.replace(at, end - at, replacement);
            EXPECT_THROW(decodeJson<CalendarEventDetails>(wrong), JsonDecodeError) << wrong;
        }
        std::string missing = body;
        const auto from = missing.find(quoted);
        missing.erase(from, end - from + (missing[end] == ',' ? 1 : 0));
        if (missing.back() != '}') {
            missing += '}';
        }
        if (missing[missing.size() - 2] == ',') {
            missing.erase(missing.size() - 2, 1);
        }
        EXPECT_THROW(decodeJson<CalendarEventDetails>(missing), JsonDecodeError) << missing;
    }
}

TEST(JsonCodecTest, EveryMemberOfTheEventRecordCrossesTheWire)
{
    const auto record = testing::withDistinctMembers<CalendarEventDetails>();
    EXPECT_EQ(decodeJson<CalendarEventDetails>(encodeJson(record)), record);
    TextConversionResponse answer;
    answer.success = true;
    answer.details = record;
    EXPECT_EQ(decodeJson<TextConversionResponse>(encodeJson(answer)).details, record);
    for (std::size_t position = 0; position < testing::kMemberCount<CalendarEventDetails>; ++position) {
        EXPECT_NE(encodeJson(testing::withMemberChanged(record, position)), encodeJson(record)) << "member " << position;
    }
}

TEST(JsonCodecTest, ConversionResponseOptionalsNullUnknownAndCounters)
{
    const auto onlySuccess = decodeJson<TextConversionResponse>(R"({"success":true,"extra":{"x":[1,2]}})");
    EXPECT_TRUE(onlySuccess.success);
    EXPECT_FALSE(onlySuccess.details || onlySuccess.conversionsToday || onlySuccess.userMessage || onlySuccess.error);

    const auto nulls = decodeJson<TextConversionResponse>(
        R"({"success":false,"details":null,"conversions_today":null,"user_message":null,"error":null})");
    EXPECT_FALSE(nulls.details || nulls.conversionsToday || nulls.userMessage || nulls.error);

    const auto big = decodeJson<TextConversionResponse>(
        R"({"success":true,"conversions_today":0,"conversions_this_week":-3,"total_conversions":9223372036854775807})");
    EXPECT_EQ(big.conversionsToday, 0);
    EXPECT_EQ(big.conversionsThisWeek, -3);
    EXPECT_EQ(big.totalConversions, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(encodeJson(big),
              R"({"success":true,"conversions_today":0,"conversions_this_week":-3,"total_conversions":9223372036854775807})");

    TextConversionResponse full;
    full.success = true;
    full.details = decodeJson<CalendarEventDetails>(kDetails);
    full.totalConversions = (std::int64_t{1} << 53) + 1;
    full.userMessage = "Check the date";
    const auto again = decodeJson<TextConversionResponse>(encodeJson(full));
    EXPECT_EQ(again.details, full.details);
    EXPECT_EQ(again.totalConversions, full.totalConversions);
    EXPECT_EQ(again.userMessage, full.userMessage);
}

TEST(JsonCodecTest, MalformedBodiesFailAsAWhole)
{
    const char* const bodies[] = {
        "",
        "not json",
        "[]",
        R"("success")",
        R"({"success":"true"})",
        R"({})",
        R"({"success":true,"details":{"title":"only"}})",
        R"({"success":true,"details":"x"})",
        R"({"success":true,"conversions_today":1.5})",
        R"({"success":true,"conversions_today":"1"})",
        R"({"success":true,"total_conversions":9223372036854775808})",
        R"({"success":true,"total_conversions":1e3})",
        R"({"success":true,"error":5})",
        R"({"success":true} trailing)",
        "{\"success\":true,\"error\":\"\xFF\"}",
    };
    for (const char* body : bodies) {
        EXPECT_THROW(decodeJson<TextConversionResponse>(body), JsonDecodeError) << body;
    }
    std::string deep(200, '[');
    deep = R"({"success":true,"x":)" + deep + std::string(200, ']') + "}";
    EXPECT_THROW(decodeJson<TextConversionResponse>(deep), JsonDecodeError);
}

TEST(JsonCodecTest, InstallMessages)
{
    EXPECT_EQ(decodeJson<InstallResponse>(R"({"anonymized_key":""})").anonymizedKey, "");
    EXPECT_THROW(decodeJson<InstallResponse>(R"({"key":"abc"})"), JsonDecodeError);
    const auto request = decodeJson<InstallRequest>(R"({"browser":"b","extension_version":"1","email":null})");
    EXPECT_FALSE(request.email);
    EXPECT_THROW(decodeJson<TextConversionRequest>(R"({"text":"t","referenceDate":"d","referenceTimezone":"z"})"),
                 JsonDecodeError);
}

TEST(JsonCodecTest, ErrorsNameTheKeyAtFault)
{
    try {
        decodeJson<TextConversionRequest>(R"({"text":"t","referenceDate":1,"referenceTimezone":"z","anonymized_key":"k"})");
        FAIL() << "decoded a number as a date";
    } catch (const JsonDecodeError& error) {
        EXPECT_NE(std::string(error.what()).find("referenceDate"), std::string::npos) << error.what();
    }
}

TEST(JsonCodecTest, RequestsReadAsADocumentWould)
{
    const std::string rest = R"("referenceDate":"d","referenceTimezone":"z","anonymized_key":"k"})";
    const struct {
        std::string body;
        std::string textOrError;
    } cases[] = {
        {R"({"text":"a","text":"b",)" + rest, "b"},
        {R"({"text":5,"text":"b",)" + rest, "b"},
        {R"({"text":"a","text":[1],)" + rest, "The key \"text\" must hold a string."},
        {R"({"text":null,)" + rest, "The key \"text\" must hold a string."},
        {R"({"x":{"text":5,"y":[{"text":1}]},"text":"t",)" + rest, "t"},
        {R"({"te\u0078t":"a\"b\u00e9\n",)" + rest, "a\"b\u00e9\n"},
        {"{" + rest, "The required key \"text\" is missing."},
        {R"({"text":"t","referenceDate":"d"})", "The required key \"referenceTimezone\" is missing."},
        {R"(["text"])", "The body is not a JSON object."},
        {R"("text")", "The body is not a JSON object."},
        {R"({"text":"t",)" + rest + " {}", "The body is not valid JSON"},
        {R"({"text":"t",)" + rest.substr(0, rest.size() - 1), "The body is not valid JSON"},
        {"{\"text\":\"\xFF\"," + rest, "The body is not valid JSON"},
        {R"({"x":)" + std::string(20, '[') + std::string(20, ']') + R"(,"text":"t",)" + rest, "The body is not valid JSON"},
    };
    for (const auto& c : cases) {
        try {
            EXPECT_EQ(decodeJson<TextConversionRequest>(c.body).text, c.textOrError) << c.body;
        } catch (const JsonDecodeError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(c.textOrError)) << c.body << ": " << error.what();
        }
    }
    const auto details = decodeJson<CalendarEventDetails>(std::string(kDetails).insert(1, R"("title":7,)"));
    EXPECT_EQ(details.title, "T") << "the last of a key given twice";
}

}  // namespace
}  // namespace plumcrest
