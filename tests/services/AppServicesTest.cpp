#include "services/AppServices.h"

#include "model/AppError.h"
#include "model/AppLinkDestination.h"
#include "model/AppPreferences.h"
#include "model/PlatformFailure.h"
#include "platform/fake/FakeAppIdentity.h"
#include "platform/fake/FakeCalendarStore.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeCopyKeystroke.h"
#include "platform/fake/FakePreferenceStore.h"
#include "platform/fake/FakeSelectionSource.h"
#include "platform/fake/FakeSettingsOpener.h"
#include "platform/fake/FakeWorkspace.h"
#include "support/FakeHttpSession.h"
#include "support/RunTask.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace plumcrest {
namespace {

using testing::FakeHttpSession;
using testing::runTask;

class AppServicesTest : public ::testing::Test {
protected:
    std::shared_ptr<FakePreferenceStore> defaults = std::make_shared<FakePreferenceStore>();
    std::shared_ptr<FakeCalendarStore> calendar = std::make_shared<FakeCalendarStore>();
    std::shared_ptr<FakeWorkspace> workspace = std::make_shared<FakeWorkspace>();
    std::shared_ptr<FakeAppIdentity> identity = std::make_shared<FakeAppIdentity>();
    std::shared_ptr<FakeHttpSession> session = std::make_shared<FakeHttpSession>();
    AppServices services{{defaults, calendar, workspace, identity, [] { return timeZoneNamed("America/New_York"); }},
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

TEST_F(AppServicesTest, AStoredKeyIsUsedWithoutRegistering)
{
    defaults->setString(AppPreferences::anonymizedKey, "K1");
    session->enqueue(200, R"({"success":true})");
    runTask(services.convertSelection("Lunch"));
    ASSERT_EQ(session->requests().size(), 1u);
    EXPECT_TRUE(session->requests()[0].url.path().endsWith("/text-conversion"));
    EXPECT_EQ(sentKey(0), "K1");
}

TEST_F(AppServicesTest, NoKeyOrAnEmptyKeyRegistersFirstAndStoresTheKey)
{
    for (const bool storedEmpty : {false, true}) {
        defaults = std::make_shared<FakePreferenceStore>();
        session = std::make_shared<FakeHttpSession>();
        AppServices fresh{{defaults, calendar, workspace, identity}, APIClient(session, QUrl("https://b.test/functions/v1"))};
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

TEST_F(AppServicesTest, AKeyIsUsedOnlyWithTheBackendThatIssuedIt)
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
        AppServices switched{{defaults, calendar, workspace, identity},
                             APIClient(session, QUrl("https://backend.test/functions/v1"))};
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

TEST_F(AppServicesTest, MissingVersionRegistersAsOneZeroZero)
{
    identity->appVersion.reset();
    session->enqueue(200, R"({"anonymized_key":"K"})");
    EXPECT_EQ(runTask(services.ensureRegistered()), "K");
    EXPECT_EQ(sentVersion(0), "1.0.0");
}

TEST_F(AppServicesTest, AFailedRegistrationStoresNothingAndIsTriedAgain)
{
    session->enqueue(FakeHttpSession::TransportFailure{"offline"});
    EXPECT_THROW(runTask(services.convertSelection("Lunch")), PlatformFailure);
    EXPECT_EQ(session->requests().size(), 1u);
    EXPECT_EQ(defaults->writeCount(), 0);

    session->enqueue(200, R"({"anonymized_key":"K"})");
    EXPECT_EQ(runTask(services.ensureRegistered()), "K");
    EXPECT_EQ(session->requests().size(), 2u);
}

TEST_F(AppServicesTest, CountersPresentAreStoredZeroIncludedAndMissingOnesKept)
{
    defaults->setString(AppPreferences::anonymizedKey, "K");
    defaults->setInteger(AppPreferences::conversionsThisWeek, 7);
    defaults->setInteger(AppPreferences::totalConversions, 9);
    session->enqueue(200, R"({"success":true,"conversions_today":0,"total_conversions":10})");
    runTask(services.convertSelection("Lunch"));
    EXPECT_EQ(defaults->integer(AppPreferences::conversionsToday), 0);
    EXPECT_EQ(defaults->integer(AppPreferences::conversionsThisWeek), 7);
    EXPECT_EQ(defaults->integer(AppPreferences::totalConversions), 10);
}

// Conversions at the same time answer in any order; the later counts have the larger total.
TEST_F(AppServicesTest, AnOlderAnswersCountsDoNotReplaceLaterOnes)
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
        runTask(services.convertSelection("Lunch"));
        EXPECT_EQ(defaults->integer(AppPreferences::conversionsToday), each.today) << each.answer;
        EXPECT_EQ(defaults->integer(AppPreferences::totalConversions), each.total) << each.answer;
    }
}

TEST_F(AppServicesTest, ANewKeyStartsItsCountsAfreshAndTheSameKeyKeepsThem)
{
    defaults->setString(AppPreferences::anonymizedKey, "OLD");
    defaults->setInteger(AppPreferences::totalConversions, 50);
    defaults->setInteger(AppPreferences::conversionsToday, 5);
    session->enqueue(200, R"({"anonymized_key":"OLD"})");
    session->enqueue(200, R"({"anonymized_key":"NEW"})");
    session->enqueue(200, R"({"success":true,"conversions_today":1,"total_conversions":1})");

    // Registered again, as the key was another backend's, and given the same key: the counts stay.
    defaults->setString(AppPreferences::anonymizedKeyBackend, "https://elsewhere.test/functions/v1");
    EXPECT_EQ(runTask(services.ensureRegistered()), "OLD");
    EXPECT_EQ(defaults->integer(AppPreferences::totalConversions), 50);

    defaults->setString(AppPreferences::anonymizedKeyBackend, "https://elsewhere.test/functions/v1");
    runTask(services.convertSelection("Lunch"));
    EXPECT_EQ(defaults->string(AppPreferences::anonymizedKey), "NEW");
    EXPECT_EQ(defaults->integer(AppPreferences::totalConversions), 1);
    EXPECT_EQ(defaults->integer(AppPreferences::conversionsToday), 1);
}

TEST_F(AppServicesTest, AnUnsuccessfulAnswerWritesNothing)
{
    defaults->setString(AppPreferences::anonymizedKey, "K");
    defaults->setString(AppPreferences::anonymizedKeyBackend, "https://backend.test/functions/v1");
    const int writes = defaults->writeCount();
    session->enqueue(200, R"({"success":false,"error":"Nothing to convert","conversions_today":1})");
    EXPECT_THROW(runTask(services.convertSelection("")), AppError);
    EXPECT_EQ(defaults->writeCount(), writes);
}

TEST_F(AppServicesTest, AnUnknownKeyIsForgottenSoTheNextConversionRegistersAnew)
{
    defaults->setString(AppPreferences::anonymizedKey, "STALE");
    session->enqueue(401, "This install is not registered with this server.");
    EXPECT_THROW(runTask(services.convertSelection("Lunch")), AppError);
    EXPECT_FALSE(defaults->contains(AppPreferences::anonymizedKey));
    EXPECT_FALSE(defaults->contains(AppPreferences::anonymizedKeyBackend));
    EXPECT_EQ(session->requests().size(), 1u);

    // Other refusals keep the key.
    defaults->setString(AppPreferences::anonymizedKey, "K");
    session->enqueue(429, "Slow down");
    EXPECT_THROW(runTask(services.convertSelection("Lunch")), AppError);
    EXPECT_EQ(defaults->string(AppPreferences::anonymizedKey), "K");
}

TEST_F(AppServicesTest, PermissionRequestAndStatusWords)
{
    struct Case {
        CalendarAccess status;
        bool promptAnswer;
        bool granted;
        int prompts;
        const char* after;
    };
    const Case cases[] = {
        {CalendarAccess::notAsked, true, true, 1, "Allowed"},
        {CalendarAccess::notAsked, false, false, 1, "Denied"},
        {CalendarAccess::denied, true, false, 0, "Denied"},
        {CalendarAccess::allowed, false, true, 0, "Allowed"},
    };
    for (const auto& c : cases) {
        calendar->status = c.status;
        calendar->promptAnswer = c.promptAnswer;
        calendar->promptCount = 0;
        const auto status = static_cast<int>(c.status);
        EXPECT_EQ(runTask(services.requestCalendarPermissionIfNeeded()), c.granted) << status;
        EXPECT_EQ(calendar->promptCount, c.prompts) << status;
        EXPECT_EQ(services.calendarPermissionStatusText(), c.after) << status;
    }
    calendar->status = CalendarAccess::notAsked;
    EXPECT_EQ((AppServices{{defaults, calendar, workspace, identity}, APIClient(session, QUrl())}).calendarPermissionStatusText(),
              "Not requested");
    calendar->status = static_cast<CalendarAccess>(9);
    EXPECT_EQ(services.calendarPermissionStatusText(), "Unknown");

    calendar->requestError = "The calendar service is not running.";
    try {
        runTask(services.requestCalendarPermissionIfNeeded());
        FAIL() << "the failed request passed";
    } catch (const PlatformFailure& failure) {
        EXPECT_EQ(failure.description(), "The calendar service is not running.");
    }
}

CalendarEventDetails berlinLunch()
{
    return {"Lunch", "", "", "2025-03-14", "", "12:30", "", "Europe/Berlin"};
}

TEST_F(AppServicesTest, FirstSaveAsksThenWritesTheEventInItsOwnZone)
{
    runTask(services.saveToCalendar(berlinLunch()));
    EXPECT_EQ(calendar->promptCount, 1);
    EXPECT_EQ(services.calendarPermissionStatusText(), "Allowed");
    ASSERT_EQ(calendar->saved.size(), 1u);
    const CalendarEvent& event = calendar->saved[0];
    EXPECT_EQ(event.calendar, "Calendar");
    EXPECT_EQ(event.title, "Lunch");
    EXPECT_EQ(event.location, "");
    EXPECT_EQ(event.notes, "");
    EXPECT_EQ(event.timeZone, "Europe/Berlin");
    EXPECT_EQ(event.startDate, 1741951800000.0);  // 11:30 UTC
    EXPECT_EQ(event.endDate, 1741955400000.0);

    calendar->status = CalendarAccess::allowed;
    runTask(services.saveToCalendar(berlinLunch()));
    EXPECT_EQ(calendar->saved.size(), 2u);
    EXPECT_EQ(calendar->requestCount, 2);
}

TEST_F(AppServicesTest, SaveFailuresInTheirOrder)
{
    auto noDate = berlinLunch();
    noDate.startDate = "";
    struct Case {
        CalendarAccess status;
        CalendarEventDetails details;
        std::optional<std::string> saveError;
        AppError::Kind expected;
    };
    const Case appErrors[] = {
        {CalendarAccess::denied, berlinLunch(), std::nullopt, AppError::Kind::calendarPermissionDenied},
        {CalendarAccess::denied, noDate, std::nullopt, AppError::Kind::calendarPermissionDenied},
        {CalendarAccess::allowed, noDate, std::nullopt, AppError::Kind::invalidDates},
    };
    for (const auto& c : appErrors) {
        calendar->status = c.status;
        try {
            runTask(services.saveToCalendar(c.details));
            ADD_FAILURE() << "saved with status " << static_cast<int>(c.status);
        } catch (const AppError& error) {
            EXPECT_EQ(error.kind(), c.expected);
        }
    }
    calendar->status = CalendarAccess::allowed;
    calendar->saveError = "No calendar accepts new events.";
    EXPECT_THROW(runTask(services.saveToCalendar(berlinLunch())), PlatformFailure);
    EXPECT_TRUE(calendar->saved.empty());
}

TEST_F(AppServicesTest, LinksReadAnEventWithoutZoneInTheCurrentZone)
{
    auto noZone = berlinLunch();
    noZone.timeZone = "";
    const auto links = services.calendarLinks(noZone);
    ASSERT_EQ(links.size(), 4u);
    EXPECT_EQ(services.resolvedDateRange(noZone).timeZoneId(), "America/New_York");
    EXPECT_NE(links[1].url->find("ctz=America%2FNew_York"), std::string::npos) << *links[1].url;
}

TEST_F(AppServicesTest, CaptureGoesThroughTheSelectionReader)
{
    FakeSelectionSource selection;
    FakeClipboard clipboard;
    FakeCopyKeystroke copyKeystroke;
    selection.reading = std::string("  Lunch at noon \n");
    AppServices withSelection{{defaults, calendar, workspace, identity, systemTimeZone,
                               std::make_shared<SelectionCapture>(selection, clipboard, copyKeystroke)},
                              APIClient(session, QUrl())};
    EXPECT_EQ(runTask(withSelection.captureSelectedText()), "Lunch at noon");
    EXPECT_TRUE(withSelection.selectionAccessAllowed());

    try {
        runTask(services.captureSelectedText());
        FAIL() << "captured without a selection reader";
    } catch (const AppError& error) {
        EXPECT_EQ(error.kind(), AppError::Kind::clipboardAccess);
    }
    EXPECT_FALSE(services.selectionAccessAllowed());
}

TEST_F(AppServicesTest, SettingsOpenersAskForTheirPageOnceAndNothingElse)
{
    using Page = SettingsOpener::Page;
    const auto opener = std::make_shared<FakeSettingsOpener>();
    AppServices withOpener{{defaults, calendar, workspace, identity, systemTimeZone, nullptr, opener},
                           APIClient(session, QUrl())};

    opener->refused = {Page::calendarAccess};
    withOpener.askCalendarConsentAgain();
    EXPECT_EQ(opener->opened, std::vector{Page::calendarAccess});

    opener->opened.clear();
    withOpener.openKeyboardSettings();
    EXPECT_EQ(opener->opened, std::vector{Page::keyboardShortcuts});
    EXPECT_TRUE(workspace->opened.empty());

    // Without an opener (the command line) nothing opens.
    services.askCalendarConsentAgain();
    services.openKeyboardSettings();
    EXPECT_TRUE(workspace->opened.empty());
}

TEST_F(AppServicesTest, CalendarLinksOpenTheirAddressAndTheLocalEntryNothing)
{
    services.openCalendarLink({"local", "Calendar", "", std::nullopt, CalendarDestinationLink::DestinationKind::localCalendar});
    EXPECT_TRUE(workspace->opened.empty());
    services.openCalendarLink({"google", "Google Calendar", "", std::string("https://calendar.google.com/x"),
                               CalendarDestinationLink::DestinationKind::browser});
    EXPECT_EQ(workspace->opened, std::vector<std::string>{"https://calendar.google.com/x"});
}

TEST_F(AppServicesTest, BugReportCarriesTheKeyEncodedInPlaceOfAnyQuery)
{
    defaults->setString(AppPreferences::anonymizedKey, "a+b/c=d&e f");
    runTask(services.openBugReport());
    ASSERT_EQ(workspace->opened.size(), 1u);
    EXPECT_EQ(workspace->opened[0], AppLinkDestination::reportBugs() + "?reason=bug&anonymized_key=a%2Bb%2Fc%3Dd%26e%20f");
    EXPECT_TRUE(session->requests().empty());
}

TEST_F(AppServicesTest, BugReportWithoutKeyAndNoBackendOpensNothing)
{
    session->enqueue(FakeHttpSession::TransportFailure{"Host unreachable"});
    EXPECT_THROW(runTask(services.openBugReport()), PlatformFailure);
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

TEST_F(AppServicesTest, AKeyAnotherProcessStoredWhileRegisteringIsTheOneUsed)
{
    const auto racing = std::make_shared<StoreWrittenMeanwhile>();
    AppServices raced{{racing, calendar, workspace, identity}, APIClient(session, QUrl("https://backend.test/functions/v1"))};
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
