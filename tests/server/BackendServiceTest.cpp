#include "server/BackendService.h"

#include "protocol/JsonCodec.h"
#include "server/SqliteStore.h"
#include "server/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace plumcrest::server {
namespace {

using namespace std::string_literals;

// Stands in for the extraction engine: echoes the text as the title, so a test sees exactly
// what reached it.
struct EchoExtractor {
    std::atomic<int>* calls;

    extraction::ExtractionResult operator()(std::string_view text, std::string_view day, std::string_view zone) const
    {
        ++*calls;
        if (text == "explode") {
            throw std::runtime_error("engine fault at /secret/path");
        }
        extraction::ExtractionResult result;
        result.details = CalendarEventDetails{std::string(text), "", "", std::string(day), "", "", "", std::string(zone)};
        if (text.find("vague") != std::string_view::npos) {
            result.notice = "No time found: check the form.";
        }
        return result;
    }
};

std::string conversionBody(const std::string& key, const std::string& text = "Lunch with Ana",
                           const std::string& day = "2026-12-18", const std::string& zone = "Europe/Berlin")
{
    return encodeJson(TextConversionRequest{text, day, zone, key});
}

class BackendServiceTest : public ::testing::Test {
protected:
    BackendService& service(ServiceOptions options = {})
    {
        options.reportFault = [this](std::string_view why) { m_faults.emplace_back(why); };
        m_store = std::make_shared<SqliteStore>(m_dir.path() / "store.db");
        m_service = std::make_unique<BackendService>(m_store, InstallKeys(std::string(64, 'k')), EchoExtractor{&m_calls},
                                                     std::move(options));
        return *m_service;
    }

    std::string registerInstall()
    {
        const auto response = m_service->handle("on-install", R"({"browser":"Linux App","extension_version":"1.2.3"})");
        EXPECT_EQ(response.status, 200);
        return decodeJson<InstallResponse>(response.body).anonymizedKey;
    }

    TextConversionResponse convert(const std::string& body)
    {
        const auto response = m_service->handle("text-conversion", body);
        EXPECT_EQ(response.status, 200) << response.body;
        return decodeJson<TextConversionResponse>(response.body);
    }

    testing::TempDir m_dir;
    std::shared_ptr<SqliteStore> m_store;
    std::unique_ptr<BackendService> m_service;
    std::atomic<int> m_calls{0};
    std::vector<std::string> m_faults;
};

TEST_F(BackendServiceTest, RegistersAnInstallAndStoresOnlyTheKeysHash)
{
    service();
    const auto key = registerInstall();
    ASSERT_FALSE(key.empty());
    EXPECT_TRUE(m_store->counts(InstallKeys::hashOf(key), "2026-12-18", "2026-W51"));
    m_store.reset();
    m_service.reset();
    std::ostringstream everything;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.path())) {
        everything << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    }
    EXPECT_EQ(everything.str().find(key.substr(4, 32)), std::string::npos);
}

TEST_F(BackendServiceTest, ConvertsAndCountsDayWeekAndTotal)
{
    service();
    const auto key = registerInstall();
    const auto first = convert(conversionBody(key));
    EXPECT_TRUE(first.success);
    ASSERT_TRUE(first.details);
    EXPECT_EQ(first.details->title, "Lunch with Ana");
    EXPECT_EQ(first.details->timeZone, "Europe/Berlin");
    EXPECT_FALSE(first.userMessage);
    EXPECT_FALSE(first.error);

    const struct {
        const char* day;
        std::int64_t today, week, total;
    } steps[] = {
        {"2026-12-18", 2, 2, 2},
        {"2026-12-19", 1, 3, 3},  // Saturday, same ISO week
        {"2026-12-21", 1, 1, 4},  // Monday of the next week
        {"2026-12-18", 3, 4, 5},  // back on the first day: its own counters continue
    };
    for (const auto& step : steps) {
        const auto answer = convert(conversionBody(key, "Lunch", step.day));
        EXPECT_EQ(answer.conversionsToday, step.today) << step.day;
        EXPECT_EQ(answer.conversionsThisWeek, step.week) << step.day;
        EXPECT_EQ(answer.totalConversions, step.total) << step.day;
    }
}

TEST_F(BackendServiceTest, PassesTheEnginesNoticeAsUserMessage)
{
    service();
    const auto answer = convert(conversionBody(registerInstall(), "something vague"));
    EXPECT_EQ(answer.userMessage, "No time found: check the form.");
}

TEST_F(BackendServiceTest, RefusesForgedAndUnknownKeysWith401)
{
    service();
    const auto key = registerInstall();
    std::string forged = key;
    forged.back() = forged.back() == 'a' ? 'b' : 'a';
    // Signed with this server's secret, but not an install of this store.
    const auto unregistered = InstallKeys(std::string(64, 'k')).issue();
    for (const auto& candidate : {forged, ""s, "pk1.garbage"s, unregistered}) {
        const auto response = m_service->handle("text-conversion", conversionBody(candidate));
        EXPECT_EQ(response.status, 401);
        EXPECT_EQ(response.body,
                  "This install is not registered with this server. Press the shortcut again to register anew.");
        if (candidate != unregistered) {
            EXPECT_EQ(m_calls, 0) << "a key that fails its signature never reaches the engine";
        }
    }
    EXPECT_EQ(m_store->counts(InstallKeys::hashOf(key), "2026-12-18", "2026-W51")->total, 0);
}

TEST_F(BackendServiceTest, AnEmptyTextIsAnUnsuccessfulAnswerThatCountsNothing)
{
    service();
    const auto key = registerInstall();
    for (const auto* blank : {"", "   ", " \n\t\u3000 "}) {
        const auto answer = convert(conversionBody(key, blank));
        EXPECT_FALSE(answer.success);
        EXPECT_EQ(answer.error, std::string(answers::kEmptyText));
        EXPECT_FALSE(answer.totalConversions);
    }
    EXPECT_EQ(m_calls, 0);
    EXPECT_EQ(convert(conversionBody(key)).totalConversions, 1);
}

TEST_F(BackendServiceTest, RefusesInvalidDatesZonesAndTooLongTexts)
{
    ServiceOptions options;
    options.maxTextCharacters = 10;
    service(options);
    const auto key = registerInstall();
    const struct {
        std::string body;
        int status;
        std::string mentions;
    } cases[] = {
        {conversionBody(key, "x", "2026-02-30"), 400, "\"referenceDate\""},
        {conversionBody(key, "x", "18.12.2026"), 400, "\"referenceDate\""},
        {conversionBody(key, "x", "2026-12-18", "Etc/Unknown"), 400, "\"referenceTimezone\""},
        {conversionBody(key, "x", "2026-12-18", "Mars/Olympus_Mons"), 400, "\"referenceTimezone\""},
        {conversionBody(key, "x", "2026-12-18", ""), 400, "\"referenceTimezone\""},
        {conversionBody(key, "eleven char"), 413, "too long"},
    };
    for (const auto& c : cases) {
        const auto response = m_service->handle("text-conversion", c.body);
        EXPECT_EQ(response.status, c.status) << c.body;
        EXPECT_NE(response.body.find(c.mentions), std::string::npos) << response.body;
    }
    EXPECT_EQ(m_service->handle("text-conversion", conversionBody(key, "ten chars!")).status, 200);
}

TEST_F(BackendServiceTest, MalformedBodiesAreAnsweredWith400AndOneLineNamingTheFault)
{
    service();
    const auto key = registerInstall();
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const struct {
        const char* function;
        std::string body;
        std::string mentions;
    } cases[] = {
        {"text-conversion", "this is not json", "not valid JSON"},
        {"text-conversion", "", "not valid JSON"},
        {"text-conversion", "[1,2]", "not a JSON object"},
        {"text-conversion", R"({"text":"x","referenceDate":"2026-12-18","referenceTimezone":"UTC"})", "\"anonymized_key\""},
        {"text-conversion", R"({"text":7,"referenceDate":"2026-12-18","referenceTimezone":"UTC","anonymized_key":"k"})",
         "\"text\""},
        {"text-conversion", R"({"text":"x","referenceDate":null,"referenceTimezone":"UTC","anonymized_key":"k"})",
         "\"referenceDate\""},
        {"text-conversion", deep, "not valid JSON"},
        {"text-conversion", "{\"text\":\"\xff\xfe\",\"referenceDate\":\"2026-12-18\"}", "not valid JSON"},
        {"text-conversion", R"({"text":"x","referenceDate":"2026-12-18","referenceTimezone":"UTC","anonymized_key":"k")",
         "not valid JSON"},
        {"on-install", R"({"browser":"Linux App"})", "\"extension_version\""},
        {"on-install", R"({"browser":1e999,"extension_version":"1"})", "\"browser\""},
    };
    for (const auto& c : cases) {
        const auto response = m_service->handle(c.function, c.body);
        EXPECT_EQ(response.status, 400) << c.body.substr(0, 80);
        EXPECT_EQ(response.body.find('\n'), std::string::npos) << response.body;
        EXPECT_TRUE(response.body.starts_with("The request is not valid: ")) << response.body;
        EXPECT_NE(response.body.find(c.mentions), std::string::npos) << response.body;
    }
    EXPECT_EQ(convert(conversionBody(key)).totalConversions, 1) << "the service keeps serving";
}

TEST_F(BackendServiceTest, RegistrationFieldsOverSixtyFourCharactersAreRefused)
{
    service();
    std::string accented;
    for (int i = 0; i < 64; ++i) {
        accented += "\xc3\xa9";
    }
    const auto body = [](const std::string& browser, const std::string& version) {
        return encodeJson(InstallRequest{browser, version, std::nullopt});
    };
    const struct {
        std::string body;
        int status;
        std::string mentions;
    } cases[] = {
        {body(std::string(64, 'b'), std::string(64, 'v')), 200, ""},
        {body(accented, "1.0"), 200, ""},
        {body(std::string(65, 'b'), "1.0"), 400, "\"browser\" must be at most 64 characters."},
        {body("Firefox", accented + "1"), 400, "\"extension_version\" must be at most 64 characters."},
        {body(std::string(32000, 'b'), std::string(32000, 'v')), 400, "\"browser\""},
    };
    for (const auto& c : cases) {
        const auto response = m_service->handle("on-install", c.body);
        EXPECT_EQ(response.status, c.status) << response.body;
        EXPECT_NE(response.body.find(c.mentions), std::string::npos) << response.body;
    }
}

TEST_F(BackendServiceTest, AnUnknownFunctionIs404)
{
    service();
    const auto response = m_service->handle("text-conversions", "{}");
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, std::string(answers::kUnknownFunction));
}

TEST_F(BackendServiceTest, RateLimitsConversionsPerKeyWithRetryAfter)
{
    auto now = RateLimiter::Clock::time_point{};
    ServiceOptions options;
    options.ratePerKey = 2;
    options.steadyNow = [&] { return now; };
    service(options);
    const auto key = registerInstall();
    const auto other = registerInstall();
    EXPECT_EQ(m_service->handle("text-conversion", conversionBody(key)).status, 200);
    EXPECT_EQ(m_service->handle("text-conversion", conversionBody(key)).status, 200);
    const auto limited = m_service->handle("text-conversion", conversionBody(key));
    EXPECT_EQ(limited.status, 429);
    EXPECT_EQ(limited.body, std::string(answers::kRateLimited));
    ASSERT_EQ(limited.headers.size(), 1u);
    EXPECT_EQ(limited.headers[0], (std::pair<std::string, std::string>("Retry-After", "30")));
    EXPECT_EQ(m_service->handle("text-conversion", conversionBody(other)).status, 200);
    now += std::chrono::seconds(30);
    EXPECT_EQ(convert(conversionBody(key)).totalConversions, 3) << "a refused request is not counted";
}

TEST_F(BackendServiceTest, AnInternalFaultIs500WithoutInternalsAndIsNotCounted)
{
    service();
    const auto key = registerInstall();
    const auto response = m_service->handle("text-conversion", conversionBody(key, "explode"));
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, std::string(answers::kInternal));
    ASSERT_EQ(m_faults.size(), 1u);
    EXPECT_EQ(m_faults[0], "engine fault at /secret/path");
    EXPECT_EQ(convert(conversionBody(key)).totalConversions, 1);
}

TEST_F(BackendServiceTest, ConcurrentConversionsAreEachCountedOnce)
{
    service();
    const auto key = registerInstall();
    std::atomic<int> succeeded{0};
    {
        std::vector<std::jthread> clients;
        for (int t = 0; t < 20; ++t) {
            clients.emplace_back([&] {
                for (int i = 0; i < 10; ++i) {
                    succeeded += m_service->handle("text-conversion", conversionBody(key)).status == 200;
                }
            });
        }
    }
    EXPECT_EQ(succeeded, 200);
    EXPECT_EQ(convert(conversionBody(key)).totalConversions, 201);
}

}  // namespace
}  // namespace plumcrest::server
