#include "backend/APIClient.h"

#include "model/AppError.h"
#include "model/PlatformFailure.h"
#include "protocol/JsonCodec.h"
#include "support/FakeHttpSession.h"
#include "support/RunTask.h"

#include <unicode/locid.h>

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace plumcrest {
namespace {

using testing::FakeHttpSession;
using testing::runTask;

// 2025-03-11 03:30 UTC, which is 23:30 on 10 March in New York (EDT, UTC-4).
constexpr double kLateEveningInNewYork = 1741663800000.0;

ReferenceClock pinnedClock(double now, std::string zone)
{
    return ReferenceClock{[now] { return now; }, [zone] { return zone; }};
}

const char* const kDetailsJson = R"({"title":"T","description":"","location":"","startDate":"2025-03-14",)"
                                 R"("endDate":"","startTime":"","endTime":"","timeZone":"UTC"})";

class APIClientTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeHttpSession> session = std::make_shared<FakeHttpSession>();
    APIClient client{session, QUrl("https://backend.test/functions/v1"),
                     pinnedClock(kLateEveningInNewYork, "America/New_York")};

    std::string errorOf(QCoro::Task<TextConversionResponse> task)
    {
        try {
            runTask(std::move(task));
        } catch (const AppError& error) {
            EXPECT_EQ(error.kind(), AppError::Kind::apiError);
            return error.errorDescription();
        }
        ADD_FAILURE() << "the conversion did not fail with an AppError";
        return {};
    }
};

TEST_F(APIClientTest, RequestsArePostsWithOneHeaderAndExactKeys)
{
    session->enqueue(200, R"({"anonymized_key":"key-1"})");
    session->enqueue(200, R"({"success":true})");
    EXPECT_EQ(runTask(client.registerInstall("1.2.3")).anonymizedKey, "key-1");
    runTask(client.convertText("Lunch at 1", "key-1"));

    ASSERT_EQ(session->requests().size(), 2u);
    const auto& install = session->requests()[0];
    EXPECT_EQ(install.url.toString(), "https://backend.test/functions/v1/on-install");
    EXPECT_EQ(install.body, R"({"browser":"Linux App","extension_version":"1.2.3"})");
    const auto& conversion = session->requests()[1];
    EXPECT_EQ(conversion.url.toString(), "https://backend.test/functions/v1/text-conversion");
    for (const auto& request : session->requests()) {
        EXPECT_EQ(request.method, "POST");
        ASSERT_EQ(request.headers.size(), 1);
        EXPECT_EQ(request.headers[0].first, "Content-Type");
        EXPECT_EQ(request.headers[0].second, "application/json");
        EXPECT_EQ(request.timeout, std::chrono::seconds(60));
    }
    const auto body = boost::json::parse(conversion.body.toStdString()).as_object();
    EXPECT_EQ(body.size(), 4u);
    EXPECT_EQ(body.at("text"), "Lunch at 1");
    EXPECT_EQ(body.at("referenceDate"), "2025-03-10");  // the local day, not the UTC day
    EXPECT_EQ(body.at("referenceTimezone"), "America/New_York");
    EXPECT_EQ(body.at("anonymized_key"), "key-1");
}

TEST_F(APIClientTest, ReferenceDateIsGregorianAsciiWhateverTheLocale)
{
    const icu::Locale previous = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("th_TH@calendar=buddhist;numbers=thai"), status);
    ASSERT_TRUE(U_SUCCESS(status));
    EXPECT_EQ(pinnedClock(kLateEveningInNewYork, "Asia/Riyadh").referenceDate(), "2025-03-11");
    EXPECT_EQ(pinnedClock(kLateEveningInNewYork, "Pacific/Honolulu").referenceDate(), "2025-03-10");
    icu::Locale::setDefault(previous, status);
}

TEST_F(APIClientTest, StatusRulesComeBeforeAnyJson)
{
    struct Case {
        int status;
        QByteArray body;
        std::string expected;
    };
    const Case cases[] = {
        {500, "   Backend is down\n", "Backend is down"},
        {404, "", "Server request failed with status 404."},
        {503, " \r\n\t", "Server request failed with status 503."},
        {502, "\xFF\xFE", "Server request failed with status 502."},
        {401, R"({"error":"nope"})", R"({"error":"nope"})"},
        {429, "Too many conversions, try again in a minute.", "Too many conversions, try again in a minute."},
        {301, "", "Server request failed with status 301."},
    };
    for (const auto& c : cases) {
        session->enqueue(c.status, c.body);
        EXPECT_EQ(errorOf(client.convertText("t", "k")), c.expected) << c.status;
    }
}

TEST_F(APIClientTest, SuccessFlagAndOptionalFields)
{
    struct Case {
        QByteArray body;
        std::string expected;
    };
    const Case cases[] = {
        {R"({"success":false})", "Text conversion failed."},
        {R"({"success":false,"error":"Text too long"})", "Text too long"},
        {R"({"success":false,"error":""})", ""},
        {R"({"success":false,"error":null})", "Text conversion failed."},
    };
    for (const auto& c : cases) {
        session->enqueue(200, c.body);
        EXPECT_EQ(errorOf(client.convertText("t", "k")), c.expected) << c.body.toStdString();
    }

    session->enqueue(200, R"({"success":true})");
    const auto bare = runTask(client.convertText("t", "k"));
    EXPECT_FALSE(bare.details || bare.conversionsToday || bare.userMessage);

    session->enqueue(200, QByteArray(R"({"success":true,"unknown":1,"user_message":"Check the year","details":)")
                              + kDetailsJson + "}");
    const auto full = runTask(client.convertText("t", "k"));
    ASSERT_TRUE(full.details);
    EXPECT_EQ(full.details->startDate, "2025-03-14");
    EXPECT_EQ(full.userMessage, "Check the year");
}

TEST_F(APIClientTest, UnreadableAnswersAndTransportFailuresKeepTheirOwnClass)
{
    session->enqueue(204, "");
    EXPECT_THROW(runTask(client.convertText("t", "k")), JsonDecodeError);
    session->enqueue(200, R"({"success":true,"details":{"title":"T"}})");
    EXPECT_THROW(runTask(client.convertText("t", "k")), JsonDecodeError);
    session->enqueue(200, R"({"key":"x"})");
    EXPECT_THROW(runTask(client.registerInstall("1")), JsonDecodeError);
    session->enqueue(200, R"({"anonymized_key":""})");
    EXPECT_EQ(runTask(client.registerInstall("1")).anonymizedKey, "");

    session->enqueue(FakeHttpSession::TransportFailure{"Connection refused"});
    try {
        runTask(client.registerInstall("1"));
        FAIL() << "transport failure not raised";
    } catch (const PlatformFailure& failure) {
        EXPECT_EQ(failure.description(), "Connection refused");
    }

    session->enqueue(HttpResponse{false, 0, {}});
    try {
        runTask(client.registerInstall("1"));
        FAIL() << "a non-HTTP answer passed";
    } catch (const AppError& error) {
        EXPECT_EQ(error.errorDescription(), "Unexpected response from the server.");
    }
}

}  // namespace
}  // namespace plumcrest

