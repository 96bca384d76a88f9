#include "services/BackendConversion.h"

#include "model/AppError.h"
#include "model/AppLinkDestination.h"
#include "model/AppPreferences.h"
#include "model/PlatformFailure.h"
#include "platform/fake/FakeAppIdentity.h"
#include "platform/fake/FakePreferenceStore.h"
#include "platform/fake/FakeWorkspace.h"
#include "support/FakeHttpSession.h"
#include "support/RunTask.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace plumcrest {
namespace {

using testing::FakeHttpSession;
using testing::runTask;

class BackendConversionTest : public ::testing::Test {
protected:
    std::shared_ptr<FakePreferenceStore> defaults = std::make_shared<FakePreferenceStore>();
    std::shared_ptr<FakeWorkspace> workspace = std::make_shared<FakeWorkspace>();
    std::shared_ptr<FakeAppIdentity> identity = std::make_shared<FakeAppIdentity>();
    std::shared_ptr<FakeHttpSession> session = std::make_shared<FakeHttpSession>();
    BackendConversion conversion{{defaults, identity, workspace},
                                 APIClient(session, QUrl("https://backend.test/functions/v1"),
                                           ReferenceClock{[] { return 1741663800000.0; }, [] { return std::string("UTC"); }})};

    std::string sentKey(size_t request) const
    {
        const auto body = boost::json::parse(session->requests().at(request).body.toStdString()).as_object();
        return std::string(body.at("anonymized_key").as_string());
    }
    std::string sentVersion(size_t request) const
    {
        const auto body = boost::json::parse(session->requests().at(request).body.toStdString()).as_object();
        return std::string(body.at("extension_version").as_string());
    }
};

TEST_F(BackendConversionTest, AStoredKeyIsUsedWithoutRegistering)
{
    defaults->setString(AppPreferences::anonymizedKey, "K1");
    session->enqueue(200, R"({"success":true})");
    runTask(conversion.convertSelection("Lunch"));
    ASSERT_EQ(session->requests().size(), 1u);
    EXPECT_TRUE(session->requests()[0].url.path().endsWith("/text-conversion"));
    EXPECT_EQ(sentKey(0), "K1");
}

TEST_F(BackendConversionTest, NoKeyOrAnEmptyKeyRegistersFirstAndStoresTheKey)
{
    for (const bool storedEmpty : {false, true}) {
        defaults = std::make_shared<FakePreferenceStore>();
        session = std::make_shared<FakeHttpSession>();
        BackendConversion fresh{{defaults, identity, workspace}, APIClient(session, QUrl("https://b.test/functions/v1"), ReferenceClock::system([] { return std::string("UTC"); }))};
        if (storedEmpty) {
            defaults->setString(AppPreferences::anonymizedKey, "");
        }
        session->enqueue(200, R"({"anonymized_key":"NEW"})");
        session->enqueue(200, R"({"success":true})");
        runTask(fresh.convertSelection("Lunch"));
        ASSERT_EQ(session->requests().size(), 2u);
        EXPECT_TRUE(session->requests()[0].url.path().endsWith("/on-install"));
        EXPECT_EQ(sentVersion(0), "2.0.1");
        EXPECT_EQ(sentKey(1), "NEW");
        EXPECT_EQ(defaults->string(AppPreferences::anonymizedKey), "NEW");
    }
}

TEST_F(BackendConversionTest, AKeyIsUsedOnlyWithTheBackendThatIssuedIt)
{
    const struct {
        const char* name;
        std::optional<std::string> issuer;
        bool registers;
    } cases[] = {
        {"issued by this backend", "https://backend.test/functions/v1", false},
        {"issued by another backend", "https://elsewhere.test/functions/v1", true},
        {"issued by the built-in backend", "plumcrest-embedded://local/functions/v1", true},
        // Kept from before keys remembered their backend: taken to be this backend's.
        {"issuer unknown", std::nullopt, false},
    };
    for (const auto& c : cases) {
        defaults = std::make_shared<FakePreferenceStore>();
        session = std::make_shared<FakeHttpSession>();
        BackendConversion switched{{defaults, identity, workspace},
                             APIClient(session, QUrl("https://backend.test/functions/v1"), ReferenceClock::system([] { return std::string("UTC"); }))};
        defaults->setString(AppPreferences::anonymizedKey, "OLD");
        if (c.issuer) {
            defaults->setString(AppPreferences::anonymizedKeyBackend, *c.issuer);
        }
        if (c.registers) {
            session->enqueue(200, R"({"anonymized_key":"NEW"})");
        }
        session->enqueue(200, R"({"success":true})");
        EXPECT_NO_THROW(runTask(switched.convertSelection("Lunch"))) << c.name;
        ASSERT_EQ(session->requests().size(), c.registers ? 2u : 1u) << c.name;
        EXPECT_EQ(sentKey(c.registers ? 1 : 0), c.registers ? "NEW" : "OLD") << c.name;
        EXPECT_EQ(defaults->string(AppPreferences::anonymizedKey), c.registers ? "NEW" : "OLD") << c.name;
        EXPECT_EQ(defaults->string(AppPreferences::anonymizedKeyBackend), "https://backend.test/functions/v1") << c.name;
    }
}

// The panel's result carries the event and the notice, and the counters are kept all the same.
TEST_F(BackendConversionTest, ConvertTextGivesThePanelTheEventAndTheNotice)
{
    defaults->setString(AppPreferences::anonymizedKey, "K");
    session->enqueue(200, R"({"success":true,"user_message":"Guessed the year.","conversions_today":2,
        "details":{"title":"Lunch","description":"","location":"Cafe Rosa","startDate":"2025-03-14","endDate":"",
        "startTime":"12:30","endTime":"","timeZone":"Europe/Berlin"}})");
    const ConvertedEvent converted = runTask(conversion.convertText("Lunch at Cafe Rosa"));
    ASSERT_TRUE(converted.details.has_value());
    EXPECT_EQ(converted.details->title, "Lunch");
    EXPECT_EQ(converted.details->location, "Cafe Rosa");
    EXPECT_EQ(converted.userMessage, "Guessed the year.");
    EXPECT_EQ(defaults->integer(AppPreferences::conversionsToday), 2);

    session->enqueue(200, R"({"success":true})");
    const ConvertedEvent empty = runTask(conversion.convertText("Nothing here"));
    EXPECT_FALSE(empty.details.has_value());
    EXPECT_FALSE(empty.userMessage.has_value());
}

TEST_F(BackendConversionTest, MissingVersionRegistersAsOneZeroZero)
{
    identity->appVersion.reset();
    session->enqueue(200, R"({"anonymized_key":"K"})");
    EXPECT_EQ(runTask(conversion.ensureRegistered()), "K");
    EXPECT_EQ(sentVersion(0), "1.0.0");
}

TEST_F(BackendConversionTest, AFailedRegistrationStoresNothingAndIsTriedAgain)
{
    session->enqueue(FakeHttpSession::TransportFailure{"offline"});
    EXPECT_THROW(runTask(conversion.convertSelection("Lunch")), PlatformFailure);
    EXPECT_EQ(session->requests().size(), 1u);
    EXPECT_EQ(defaults->writeCount(), 0);

    session->enqueue(200, R"({"anonymized_key":"K"})");
    EXPECT_EQ(runTask(conversion.ensureRegistered()), "K");
    EXPECT_EQ(session->requests().size(), 2u);
}

TEST_F(BackendConversionTest, CountersPresentAreStoredZeroIncludedAndMissingOnesKept)
{
    defaults->setString(AppPreferences::anonymizedKey, "K");
    defaults->setInteger(AppPreferences::conversionsThisWeek, 7);
    defaults->setInteger(AppPreferences::totalConversions, 9);
    session->enqueue(200, R"({"success":true,"conversions_today":0,"total_conversions":10})");
    runTask(conversion.convertSelection("Lunch"));
    EXPECT_EQ(defaults->integer(AppPreferences::conversionsToday), 0);
    EXPECT_EQ(defaults->integer(AppPreferences::conversionsThisWeek), 7);
    EXPECT_EQ(defaults->integer(AppPreferences::totalConversions), 10);
}

// Conversions at the same time answer in any order; the later counts have the larger total.
TEST_F(BackendConversionTest, AnOlderAnswersCountsDoNotReplaceLaterOnes)
{
    defaults->setString(AppPreferences::anonymizedKey, "K");
    defaults->setString(AppPreferences::anonymizedKeyBackend, "https://backend.test/functions/v1");
    const struct {
        const char* answer;
        std::int64_t today;
        std::int64_t total;
    } answers[] = {
        {R"({"success":true,"conversions_today":4,"total_conversions":20})", 4, 20},
        {R"({"success":true,"conversions_today":2,"total_conversions":18})", 4, 20},
        {R"({"success":true,"conversions_today":5,"total_conversions":20})", 5, 20},
        {R"({"success":true,"conversions_today":1,"total_conversions":21})", 1, 21},
    };
    for (const auto& each : answers) {
        session->enqueue(200, each.answer);
        runTask(conversion.convertSelection("Lunch"));
        EXPECT_EQ(defaults->integer(AppPreferences::conversionsToday), each.today) << each.answer;
        EXPECT_EQ(defaults->integer(AppPreferences::totalConversions), each.total) << each.answer;
    }
}

TEST_F(BackendConversionTest, ANewKeyStartsItsCountsAfreshAndTheSameKeyKeepsThem)
{
    defaults->setString(AppPreferences::anonymizedKey, "OLD");
    defaults->setInteger(AppPreferences::totalConversions, 50);
    defaults->setInteger(AppPreferences::conversionsToday, 5);
    session->enqueue(200, R"({"anonymized_key":"OLD"})");
    session->enqueue(200, R"({"anonymized_key":"NEW"})");
    session->enqueue(200, R"({"success":true,"conversions_today":1,"total_conversions":1})");

    // Registered again, as the key was another backend's, and given the same key: the counts stay.
    defaults->setString(AppPreferences::anonymizedKeyBackend, "https://elsewhere.test/functions/v1");
    EXPECT_EQ(runTask(conversion.ensureRegistered()), "OLD");
    EXPECT_EQ(defaults->integer(AppPreferences::totalConversions), 50);

    defaults->setString(AppPreferences::anonymizedKeyBackend, "https://elsewhere.test/functions/v1");
    runTask(conversion.convertSelection("Lunch"));
    EXPECT_EQ(defaults->string(AppPreferences::anonymizedKey), "NEW");
    EXPECT_EQ(defaults->integer(AppPreferences::totalConversions), 1);
    EXPECT_EQ(defaults->integer(AppPreferences::conversionsToday), 1);
}

TEST_F(BackendConversionTest, AnUnsuccessfulAnswerWritesNothing)
{
    defaults->setString(AppPreferences::anonymizedKey, "K");
    defaults->setString(AppPreferences::anonymizedKeyBackend, "https://backend.test/functions/v1");
    const int writes = defaults->writeCount();
    session->enqueue(200, R"({"success":false,"error":"Nothing to convert","conversions_today":1})");
    EXPECT_THROW(runTask(conversion.convertSelection("")), AppError);
    EXPECT_EQ(defaults->writeCount(), writes);
}

TEST_F(BackendConversionTest, AnUnknownKeyIsForgottenSoTheNextConversionRegistersAnew)
{
    defaults->setString(AppPreferences::anonymizedKey, "STALE");
    session->enqueue(401, "This install is not registered with this server.");
    EXPECT_THROW(runTask(conversion.convertSelection("Lunch")), AppError);
    EXPECT_FALSE(defaults->contains(AppPreferences::anonymizedKey));
    EXPECT_FALSE(defaults->contains(AppPreferences::anonymizedKeyBackend));
    EXPECT_EQ(session->requests().size(), 1u);

    // Other refusals keep the key.
    defaults->setString(AppPreferences::anonymizedKey, "K");
    session->enqueue(429, "Slow down");
    EXPECT_THROW(runTask(conversion.convertSelection("Lunch")), AppError);
    EXPECT_EQ(defaults->string(AppPreferences::anonymizedKey), "K");
}

TEST_F(BackendConversionTest, BugReportCarriesTheKeyEncodedInPlaceOfAnyQuery)
{
    defaults->setString(AppPreferences::anonymizedKey, "a+b/c=d&e f");
    runTask(conversion.openBugReport());
    ASSERT_EQ(workspace->opened.size(), 1u);
    EXPECT_EQ(workspace->opened[0], AppLinkDestination::reportBugs() + "?reason=bug&anonymized_key=a%2Bb%2Fc%3Dd%26e%20f");
    EXPECT_TRUE(session->requests().empty());
}

TEST_F(BackendConversionTest, BugReportWithoutKeyAndNoBackendOpensNothing)
{
    session->enqueue(FakeHttpSession::TransportFailure{"Host unreachable"});
    EXPECT_THROW(runTask(conversion.openBugReport()), PlatformFailure);
    EXPECT_TRUE(workspace->opened.empty());
}

// A store that another process writes the install's key to just before this one stores its own.
class StoreWrittenMeanwhile : public FakePreferenceStore {
public:
    void exclusively(const std::function<void()>& update) override
    {
        if (!string(AppPreferences::anonymizedKey)) {
            setString(AppPreferences::anonymizedKey, "THEIRS");
            setString(AppPreferences::anonymizedKeyBackend, "https://backend.test/functions/v1");
        }
        update();
    }
};

TEST_F(BackendConversionTest, AKeyAnotherProcessStoredWhileRegisteringIsTheOneUsed)
{
    const auto racing = std::make_shared<StoreWrittenMeanwhile>();
    BackendConversion raced{{racing, identity, workspace},
                            APIClient(session, QUrl("https://backend.test/functions/v1"), ReferenceClock::system([] { return std::string("UTC"); }))};
    session->enqueue(200, R"({"anonymized_key":"MINE"})");
    session->enqueue(200, R"({"success":true,"total_conversions":2})");
    runTask(raced.convertSelection("Lunch"));
    EXPECT_EQ(racing->string(AppPreferences::anonymizedKey), "THEIRS");
    ASSERT_EQ(session->requests().size(), 2u);
    EXPECT_EQ(sentKey(1), "THEIRS");
    EXPECT_EQ(racing->integer(AppPreferences::totalConversions), 2);
}

}  // namespace
}  // namespace plumcrest
