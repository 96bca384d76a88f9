#include "state/AppViewModel.h"

#include "EventLoop.h"
#include "FakeDesktopShortcut.h"
#include "FakeViewModelServices.h"
#include "model/AppError.h"
#include "model/UnicodeText.h"
#include "model/AppPreferences.h"
#include "model/PlatformFailure.h"
#include "platform/fake/FakeAutostart.h"
#include "platform/fake/FakePreferenceStore.h"
#include "platform/fake/FakeScreens.h"
#include "support/RunTask.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

using testing::answer;
using testing::failure;
using testing::FakeDesktopShortcut;
using testing::FakeViewModelServices;
using testing::Gate;
using testing::waitUntil;

CalendarEventDetails lunch()
{
    return {"Lunch with Ana", "", "Cafe Rosa", "2025-03-14", "", "12:30", "", "Europe/Berlin"};
}

// The host's zone as the composition root hands it over: not this machine's, so a blank event
// shows where its zone came from.
const std::string kHostZone = "Pacific/Auckland";

ConvertedEvent converted(std::optional<CalendarEventDetails> details, std::optional<std::string> notice = {})
{
    ConvertedEvent response;
    response.details = std::move(details);
    response.userMessage = std::move(notice);
    return response;
}

std::string text(const AppError& error)
{
    return error.errorDescription();
}

class AppViewModelTest : public ::testing::Test {
protected:
    std::shared_ptr<FakePreferenceStore> defaults;
    std::shared_ptr<FakeAutostart> autostart;
    std::shared_ptr<FakeViewModelServices> services;
    std::shared_ptr<FakeScreens> screens;
    std::unique_ptr<FakeDesktopShortcut> shortcut;
    std::unique_ptr<PanelRequests> panelRequestsObject;
    std::unique_ptr<AppSettingsStore> settings;
    std::unique_ptr<AppViewModel> model;
    std::string hostZone = kHostZone;
    // Every announcement, service call, registration and notification, in order.
    std::vector<std::string> events;
    std::vector<std::optional<FloatingPanelRequest>> panelRequests;

    // Also called by table tests to start each case afresh.
    void SetUp() override
    {
        model.reset();
        settings.reset();
        events.clear();
        panelRequests.clear();
        hostZone = kHostZone;
        defaults = std::make_shared<FakePreferenceStore>();
        autostart = std::make_shared<FakeAutostart>();
        services = std::make_shared<FakeViewModelServices>();
        screens = std::make_shared<FakeScreens>();
        shortcut = std::make_unique<FakeDesktopShortcut>();
        panelRequestsObject = std::make_unique<PanelRequests>();
        settings = std::make_unique<AppSettingsStore>(AppSettingsStore::Collaborators{defaults, autostart, shortcut->registrar()});
        model = std::make_unique<AppViewModel>(
            AppViewModel::Collaborators{services, services, services, services, settings.get(), shortcut->registrar(), screens, panelRequestsObject.get(), [this] { return hostZone; }});
        services->log = [this](const std::string& call) { events.push_back(call); };
        shortcut->log = [this](const std::string& call) { events.push_back(call); };
        QObject::connect(model.get(), &ObservableObject::aboutToChange, [this](const char* property) {
            events.push_back(property);
        });
        QObject::connect(panelRequestsObject.get(), &PanelRequests::showRequested,
                         [this](const FloatingPanelRequest& request) {
                             events.push_back("showRequested");
                             panelRequests.push_back(request);
                         });
        QObject::connect(panelRequestsObject.get(), &PanelRequests::focusRequested,
                         [this] { events.push_back("focusRequested"); });
    }

    bool finished() const
    {
        return !model->isLoading && (model->phase == ParserPhase::ready || model->phase == ParserPhase::failed);
    }

    // Runs one capture flow to its end.
    void captureAndWait()
    {
        model->captureAndConvertSelection();
        ASSERT_TRUE(waitUntil([this] { return model->phase != ParserPhase::idle && finished(); }));
    }

    void saveAndWait()
    {
        const size_t before = services->savedDetails.size();
        model->saveEvent();
        ASSERT_TRUE(waitUntil([&] { return services->savedDetails.size() > before && !model->isLoading; }));
    }

    void convertLunch()
    {
        services->captures.push_back(answer<std::string>("Lunch with Ana Friday 12:30"));
        services->conversions.push_back(answer(converted(lunch())));
        captureAndWait();
        ASSERT_EQ(model->phase, ParserPhase::ready);
    }
};

// A laptop that travels: the zone the host has when a capture starts is the blank event's.
TEST_F(AppViewModelTest, ABlankEventIsInTheZoneTheHostHasWhenTheCaptureStarts)
{
    hostZone = "Asia/Tokyo";
    services->captures.push_back(failure<std::string>(AppError::missingSelection()));
    captureAndWait();
    EXPECT_EQ(model->eventDetails.value(), CalendarEventDetails::blank("Asia/Tokyo"));
}

TEST_F(AppViewModelTest, ConstructionGivesTheInitialValuesAndStartsNothing)
{
    EXPECT_EQ(model->eventDetails.value(), CalendarEventDetails::blank(kHostZone));
    EXPECT_EQ(model->phase, ParserPhase::idle);
    EXPECT_FALSE(model->isLoading);
    EXPECT_FALSE(model->errorMessage->has_value());
    EXPECT_FALSE(model->successMessage->has_value());
    EXPECT_EQ(model->userMessage.value(), "");
    EXPECT_TRUE(model->calendarLinks->empty());
    EXPECT_FALSE(model->showCalendarSettingsAction);
    EXPECT_EQ(&model->settings(), settings.get());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(shortcut->registered.empty());
}

struct CaptureCase {
    const char* name;
    testing::Scripted<std::string> capture;
    std::optional<testing::Scripted<ConvertedEvent>> conversion;
    ParserPhase phase;
    std::optional<std::string> errorMessage;
    std::optional<CalendarEventDetails> eventDetails;  // absent: the blank record
    size_t links;
    std::string userMessage;
};

TEST_F(AppViewModelTest, OneCaptureFlowEndsAsTheTransitionTableSays)
{
    const CaptureCase cases[] = {
        {"nothing selected", failure<std::string>(AppError::missingSelection()), std::nullopt, ParserPhase::failed,
         text(AppError::missingSelection()), std::nullopt, 0, ""},
        {"no synthetic copy", failure<std::string>(AppError::clipboardAccess()), std::nullopt, ParserPhase::failed,
         text(AppError::clipboardAccess()), std::nullopt, 0, ""},
        {"platform capture failure", failure<std::string>(PlatformFailure("The selection owner did not answer.")),
         std::nullopt, ParserPhase::failed, "The selection owner did not answer.", std::nullopt, 0, ""},
        {"only blanks and line breaks", answer<std::string>(" \n\t \r\n "), std::nullopt, ParserPhase::failed,
         text(AppError::missingSelection()), std::nullopt, 0, ""},
        {"conversion refused", answer<std::string>("Lunch"),
         failure<ConvertedEvent>(AppError::apiError("Daily conversion limit reached.", 429)), ParserPhase::failed,
         "Daily conversion limit reached.", std::nullopt, 0, ""},
        {"network failure", answer<std::string>("Lunch"),
         failure<ConvertedEvent>(PlatformFailure("The network connection was lost.")), ParserPhase::failed,
         "The network connection was lost.", std::nullopt, 0, ""},
        {"unreadable start date", answer<std::string>("Lunch"),
         answer(converted(CalendarEventDetails{"Lunch", "", "", "", "", "12:30", "", "UTC"})), ParserPhase::failed,
         text(AppError::invalidDates()), CalendarEventDetails{"Lunch", "", "", "", "", "12:30", "", "UTC"}, 0,
         ""},
        {"no details but a notice", answer<std::string>("hello"),
         answer(converted(std::nullopt, "No event found in this text.")), ParserPhase::ready, std::nullopt,
         std::nullopt, 0, "No event found in this text."},
        {"details and a notice", answer<std::string>("Lunch"), answer(converted(lunch(), "2 conversions left today.")),
         ParserPhase::ready, std::nullopt, lunch(), 4, "2 conversions left today."},
        {"details without a notice", answer<std::string>("Lunch"), answer(converted(lunch())), ParserPhase::ready,
         std::nullopt, lunch(), 4, ""},
    };
    for (const CaptureCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        services->captures.push_back(c.capture);
        if (c.conversion) {
            services->conversions.push_back(*c.conversion);
        }
        captureAndWait();
        EXPECT_EQ(model->phase, c.phase);
        EXPECT_EQ(model->errorMessage.value(), c.errorMessage);
        EXPECT_FALSE(model->showCalendarSettingsAction);
        EXPECT_FALSE(model->isLoading);
        EXPECT_FALSE(model->successMessage->has_value());
        EXPECT_EQ(model->eventDetails.value(), c.eventDetails.value_or(CalendarEventDetails::blank(kHostZone)));
        EXPECT_EQ(model->calendarLinks->size(), c.links);
        EXPECT_EQ(model->userMessage.value(), c.userMessage);
        EXPECT_EQ(services->convertedTexts.size(), c.conversion ? 1u : 0u);
    }
}

TEST_F(AppViewModelTest, TheConversionGetsTheTrimmedText)
{
    services->captures.push_back(answer<std::string>("\u2003 Lunch with Ana\nFriday \r\n"));
    services->conversions.push_back(answer(converted(lunch())));
    captureAndWait();
    EXPECT_EQ(services->convertedTexts, std::vector<std::string>{"Lunch with Ana\nFriday"});
}

TEST_F(AppViewModelTest, AShortcutPressOpensThePanelAtThePointerThenAnnouncesTheFlowInOrder)
{
    settings->setShortcutKey(*ShortcutKey::fromRawValue("k"));
    services->registrations.push_back(answer<std::string>("KEY"));
    model->bootstrap();
    ASSERT_TRUE(waitUntil([this] { return services->registrations.empty(); }));
    screens->mouse = {640.5, 123.25};
    services->captures.push_back(answer<std::string>("Lunch with Ana"));
    services->conversions.push_back(answer(converted(lunch(), "Notice")));
    events.clear();

    std::vector<ParserPhase> phasesBeforeEachChange;
    QObject::connect(model.get(), &ObservableObject::aboutToChange, [&](const char* property) {
        if (std::string(property) == "phase") {
            phasesBeforeEachChange.push_back(model->phase);
        }
    });
    shortcut->press();
    ASSERT_TRUE(waitUntil([this] { return finished(); }));

    const std::vector<std::string> expected{
        "showRequested", "phase", "isLoading", "successMessage", "errorMessage", "showCalendarSettingsAction",
        "userMessage", "calendarLinks", "eventDetails", "captureSelectedText",
        "phase", "convertText", "eventDetails", "calendarLinks", "userMessage", "phase", "isLoading"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(phasesBeforeEachChange,
              (std::vector<ParserPhase>{ParserPhase::idle, ParserPhase::capturing, ParserPhase::parsing}));
    ASSERT_EQ(panelRequests.size(), 1u);
    ASSERT_TRUE(panelRequests[0].has_value());
    EXPECT_EQ(panelRequests[0]->screenPoint, (ScreenPoint{640.5, 123.25}));
    EXPECT_EQ(model->userMessage.value(), "Notice");
}

TEST_F(AppViewModelTest, ASecondPressOverTheShownTextFocusesThePanelInsteadOfConvertingAgain)
{
    struct Case {
        const char* name;
        bool panelShown;
        const char* highlighted;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> freshFlow{"captureSelectedText", "showRequested", "phase"};
    const Case cases[] = {
        {"same text, panel open", true, "  Lunch with Ana Friday 12:30\n", {"captureSelectedText", "focusRequested"}},
        {"other text, panel open", true, "Dinner at eight", freshFlow},
        {"same text, panel closed", false, "Lunch with Ana Friday 12:30", {"showRequested", "phase"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        bool shown = c.panelShown;
        model->setPanelShown([&shown] { return shown; });
        model->updateShortcutKey(ShortcutKey::defaultKey());
        convertLunch();
        services->captures.push_back(answer<std::string>(c.highlighted));
        services->captures.push_back(answer<std::string>(c.highlighted));
        services->conversions.push_back(answer(converted(lunch())));
        events.clear();
        shortcut->press();
        ASSERT_TRUE(waitUntil([&] { return events.size() >= c.expected.size(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + static_cast<long>(c.expected.size())),
                  c.expected);
        if (c.expected.back() == "focusRequested") {
            EXPECT_EQ(events.size(), c.expected.size());
            EXPECT_EQ(model->phase, ParserPhase::ready);
            EXPECT_EQ(model->eventDetails.value(), lunch());
            EXPECT_EQ(services->convertedTexts.size(), 1u);
        } else {
            ASSERT_TRUE(waitUntil([this] { return finished() && services->convertedTexts.size() == 2; }));
            EXPECT_EQ(services->convertedTexts.back(), trimmed(c.highlighted));
        }
    }
}

TEST_F(AppViewModelTest, TheShortcutHandlerDoesNotKeepTheViewModelAlive)
{
    model->updateShortcutKey(ShortcutKey::defaultKey());
    model.reset();
    shortcut->press();
    ASSERT_TRUE(waitUntil([this] { return !panelRequests.empty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"registerShortcut e", "showRequested"}));
}

struct OverlapCase {
    const char* name;
    bool firstCaptureHeld;  // else the first conversion is held
    bool firstFails;
};

TEST_F(AppViewModelTest, AnEarlierFlowFinishingLastLeavesTheNewerResultAlone)
{
    const OverlapCase cases[] = {
        {"first conversion answers last", false, false},
        {"first conversion fails last", false, true},
        {"first capture answers last", true, false},
        {"first capture fails last", true, true},
    };
    const CalendarEventDetails second{"Dentist", "", "", "2025-03-15", "", "09:00", "", "UTC"};
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto gate = std::make_shared<Gate>();
        if (c.firstCaptureHeld) {
            services->captures.push_back(c.firstFails ? failure<std::string>(AppError::clipboardAccess(), gate)
                                                      : answer<std::string>("Lunch", gate));
            services->captures.push_back(answer<std::string>("Dentist"));
            services->conversions.push_back(answer(converted(second)));
            services->conversions.push_back(answer(converted(lunch())));
        } else {
            services->captures.push_back(answer<std::string>("Lunch"));
            services->captures.push_back(answer<std::string>("Dentist"));
            services->conversions.push_back(
                c.firstFails ? failure<ConvertedEvent>(PlatformFailure("The request timed out."), gate)
                             : answer(converted(lunch(), "first"), gate));
            services->conversions.push_back(answer(converted(second, "second")));
        }

        model->captureAndConvertSelection();
        ASSERT_TRUE(waitUntil([&] { return services->captures.size() == 1 && services->conversions.size() == (c.firstCaptureHeld ? 2u : 1u); }));
        model->captureAndConvertSelection();
        ASSERT_TRUE(waitUntil([this] { return finished(); }));
        ASSERT_EQ(model->eventDetails.value(), second);

        const size_t announcements = events.size();
        gate->open();
        ASSERT_TRUE(waitUntil([&] { return c.firstCaptureHeld || services->conversions.empty(); }));
        QCoreApplication::processEvents();

        EXPECT_EQ(events.size(), announcements) << "the superseded flow assigned a property";
        EXPECT_EQ(model->phase, ParserPhase::ready);
        EXPECT_EQ(model->eventDetails.value(), second);
        EXPECT_EQ(model->calendarLinks->size(), 4u);
        EXPECT_FALSE(model->errorMessage->has_value());
        EXPECT_FALSE(model->isLoading);
        // A superseded capture does not go on to the backend.
        EXPECT_EQ(services->convertedTexts.size(), c.firstCaptureHeld ? 1u : 2u);
    }
}

TEST_F(AppViewModelTest, ConvertCurrentTextRaisesItsFailuresAndFillsTheFormOnSuccess)
{
    EXPECT_THROW(
        {
            try {
                testing::runTask(model->convertCurrentText(" \n "));
            } catch (const AppError& error) {
                EXPECT_EQ(error.kind(), AppError::Kind::missingSelection);
                throw;
            }
        },
        AppError);
    EXPECT_TRUE(events.empty()) << "an empty text changes nothing";
    EXPECT_TRUE(services->convertedTexts.empty());

    services->conversions.push_back(failure<ConvertedEvent>(AppError::apiError("Bad request")));
    EXPECT_THROW(testing::runTask(model->convertCurrentText("Lunch")), AppError);
    EXPECT_TRUE(events == std::vector<std::string>{"convertText"});

    services->conversions.push_back(answer(converted(lunch())));
    testing::runTask(model->convertCurrentText("Lunch"));
    EXPECT_EQ(model->eventDetails.value(), lunch());
    EXPECT_EQ(model->phase, ParserPhase::ready);
}

struct SaveCase {
    const char* name;
    testing::Scripted<SavedEvent> outcome;
    std::optional<std::string> successMessage;
    std::optional<std::string> errorMessage;
    bool calendarAction;
};

TEST_F(AppViewModelTest, SavingShowsItsOutcomeAndLeavesTheFormAlone)
{
    const SaveCase cases[] = {
        {"saved", answer(SavedEvent{SavedEvent::Place::calendarService, "Personal", {}, std::nullopt}),
         "Event saved to \u201cPersonal\u201d.", std::nullopt, false},
        {"saved elsewhere",
         answer(SavedEvent{SavedEvent::Place::calendarService, "Personal", {}, "Work is gone; saved to Personal."}),
         "Work is gone; saved to Personal.", std::nullopt, false},
        {"permission refused", failure<SavedEvent>(AppError::calendarPermissionDenied()), std::nullopt,
         text(AppError::calendarPermissionDenied()), true},
        {"dates unusable", failure<SavedEvent>(AppError::invalidDates()), std::nullopt, text(AppError::invalidDates()),
         false},
        {"store failure", failure<SavedEvent>(PlatformFailure("The calendar is read-only.")), std::nullopt,
         "The calendar is read-only.", false},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        convertLunch();
        CalendarEventDetails edited = lunch();
        edited.title = "Lunch with Ana and Ben";
        model->eventDetails = edited;
        // The links follow the edit on the next turn of the event loop, before the save starts.
        QCoreApplication::processEvents();
        EXPECT_EQ(services->linkRequests.back(), edited);
        services->saves.push_back(c.outcome);
        events.clear();

        saveAndWait();
        EXPECT_EQ(services->savedDetails, std::vector<CalendarEventDetails>{edited});
        EXPECT_EQ(model->successMessage.value(), c.successMessage);
        EXPECT_EQ(model->errorMessage.value(), c.errorMessage);
        EXPECT_EQ(model->showCalendarSettingsAction, c.calendarAction);
            EXPECT_FALSE(model->isLoading);
        EXPECT_EQ(model->phase, ParserPhase::ready);
        EXPECT_EQ(model->eventDetails.value(), edited);
        EXPECT_EQ(model->calendarLinks->size(), 4u);
        EXPECT_EQ(events.front(), "isLoading");
        EXPECT_EQ(events.back(), "isLoading");
    }
}

TEST_F(AppViewModelTest, AfterASaveShowOpensTheEventsDayAndAFailedSaveOffersNothing)
{
    convertLunch();
    model->showSavedEvent();
    EXPECT_TRUE(services->forwarded.empty()) << "nothing saved yet";

    services->saves.push_back(answer(SavedEvent{SavedEvent::Place::calendarService, "Personal", {}, std::nullopt}));
    saveAndWait();
    EXPECT_TRUE(model->showSavedEventAction);
    model->showSavedEvent();
    EXPECT_EQ(services->forwarded, std::vector<std::string>{"showSavedEvent 2025-03-14 Personal"});

    services->saves.push_back(failure<SavedEvent>(PlatformFailure("The calendar is read-only.")));
    saveAndWait();
    EXPECT_FALSE(model->showSavedEventAction);
}

TEST_F(AppViewModelTest, TheLocalDestinationSaysWhichCalendarItSavesToOnceThatIsKnown)
{
    convertLunch();
    EXPECT_EQ(model->calendarLinks->at(0).subtitle, "Save to this computer's calendar");

    services->targetCalendar = "Personal";
    model->refreshCalendarLinks();
    EXPECT_EQ(model->calendarLinks->at(0).subtitle, "Save to Personal");
    EXPECT_EQ(model->calendarLinks->at(0).subtitle, AppViewModel::localDestinationSubtitle("Personal"));
    EXPECT_EQ(model->calendarLinks->at(1).subtitle,
              FakeViewModelServices::fourDestinations(model->eventDetails).at(1).subtitle)
        << "only the local one";
}

// No view is attached: the view model alone keeps the links in step with the form's event.
TEST_F(AppViewModelTest, TheLinksCarryTheCalendarsNameAndFollowEveryEditWithoutAView)
{
    services->targetCalendar = "Personal";
    convertLunch();
    EXPECT_EQ(model->calendarLinks->at(0).subtitle, "Save to Personal");

    CalendarEventDetails edited = lunch();
    edited.startDate = "2025-03-21";
    model->eventDetails = edited;
    EXPECT_EQ(model->calendarLinks->at(1).url, "https://calendar.test/google?2025-03-14") << "not before the edit is in";
    QCoreApplication::processEvents();
    EXPECT_EQ(model->calendarLinks->at(1).url, "https://calendar.test/google?2025-03-21");
    EXPECT_EQ(model->calendarLinks->at(0).subtitle, "Save to Personal");
}

TEST_F(AppViewModelTest, ARefreshFailureKeepsTheOldLinksAndItsTextOutlivesTheCorrection)
{
    convertLunch();
    const auto before = model->calendarLinks.value();

    CalendarEventDetails cleared = lunch();
    cleared.startDate = "";
    model->eventDetails = cleared;
    model->refreshCalendarLinks();
    EXPECT_EQ(model->errorMessage.value(), text(AppError::invalidDates()));
    ASSERT_EQ(model->calendarLinks->size(), before.size());
    EXPECT_EQ(model->calendarLinks->at(1).url, before.at(1).url);

    CalendarEventDetails corrected = lunch();
    corrected.startDate = "2025-03-21";
    model->eventDetails = corrected;
    events.clear();
    model->refreshCalendarLinks();
    EXPECT_EQ(events, std::vector<std::string>{"calendarLinks"});
    EXPECT_EQ(model->calendarLinks->at(1).url, "https://calendar.test/google?2025-03-21");
    EXPECT_EQ(model->errorMessage.value(), text(AppError::invalidDates()));
    EXPECT_EQ(model->phase, ParserPhase::ready);
}

TEST_F(AppViewModelTest, BootstrapRegistersTheShortcutBeforeTheRegistrationRequestAndOnlyOnce)
{
    settings->setShortcutKey(*ShortcutKey::fromRawValue("j"));
    services->registrations.push_back(answer<std::string>("KEY"));
    model->bootstrap();
    model->bootstrap();
    ASSERT_TRUE(waitUntil([this] { return services->registrations.empty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(events, (std::vector<std::string>{"registerShortcut j", "ensureRegistered"}));
    EXPECT_FALSE(model->errorMessage->has_value());
}

TEST_F(AppViewModelTest, ARegistrationFailureAtStartShowsItsTextAndLeavesThePhaseIdle)
{
    services->registrations.push_back(failure<std::string>(PlatformFailure("Could not connect to the server.")));
    model->bootstrap();
    ASSERT_TRUE(waitUntil([this] { return model->errorMessage->has_value(); }));
    EXPECT_EQ(model->errorMessage.value(), "Could not connect to the server.");
    EXPECT_EQ(model->phase, ParserPhase::idle);
    EXPECT_EQ(events, (std::vector<std::string>{"registerShortcut e", "ensureRegistered", "errorMessage"}));

    // The shortcut still starts a flow.
    services->captures.push_back(answer<std::string>("Lunch"));
    services->conversions.push_back(answer(converted(lunch())));
    shortcut->press();
    ASSERT_TRUE(waitUntil([this] { return model->phase == ParserPhase::ready && !model->isLoading; }));
    EXPECT_FALSE(model->errorMessage->has_value());
}

TEST_F(AppViewModelTest, ChoosingALetterPersistsItAndRegistersItEvenWhenUnchanged)
{
    const ShortcutKey k = *ShortcutKey::fromRawValue("k");
    model->updateShortcutKey(k);
    model->updateShortcutKey(k);
    EXPECT_EQ(defaults->string(AppPreferences::shortcutKey), "k");
    EXPECT_EQ(settings->shortcutKey().value(), k);
    EXPECT_EQ(shortcut->registered, (std::vector<ShortcutKey>{k, k}));

    services->captures.push_back(answer<std::string>("Lunch"));
    services->conversions.push_back(answer(converted(lunch())));
    shortcut->press();
    ASSERT_TRUE(waitUntil([this] { return model->phase == ParserPhase::ready && !model->isLoading; }));
}

TEST_F(AppViewModelTest, ABugReportFailureOnlySetsTheErrorText)
{
    convertLunch();
    services->bugReports.push_back(failure<bool>(PlatformFailure("No application can open the contact page.")));
    events.clear();
    model->openBugReport();
    ASSERT_TRUE(waitUntil([this] { return model->errorMessage->has_value(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"openBugReport", "errorMessage"}));
    EXPECT_EQ(model->errorMessage.value(), "No application can open the contact page.");
    EXPECT_EQ(model->phase, ParserPhase::ready);
}

TEST_F(AppViewModelTest, ForwardingOperationsCallTheServicesAndChangeNothing)
{
    model->openCalendarLink(FakeViewModelServices::fourDestinations(lunch()).at(2));
    model->askCalendarConsentAgain();
    model->openURL("https://plumcrest.test/");
    EXPECT_EQ(services->forwarded,
              (std::vector<std::string>{"openCalendarLink outlook", "askCalendarConsentAgain",
                                        "openURL https://plumcrest.test/"}));
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace plumcrest
