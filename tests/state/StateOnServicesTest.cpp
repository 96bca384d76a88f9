#include "state/AppViewModel.h"

#include "EventLoop.h"
#include "model/AppError.h"
#include "model/AppPreferences.h"
#include "platform/fake/FakeAppIdentity.h"
#include "platform/fake/FakeCalendarStore.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeCopyKeystroke.h"
#include "platform/fake/FakeGlobalShortcut.h"
#include "platform/fake/FakeAutostart.h"
#include "platform/fake/FakePreferenceStore.h"
#include "platform/fake/FakeScreens.h"
#include "platform/fake/FakeSelectionSource.h"
#include "platform/fake/FakeWorkspace.h"
#include "services/BackendConversion.h"
#include "services/CalendarService.h"
#include "services/DesktopOpeners.h"
#include "services/SelectionCapture.h"
#include "support/FakeHttpSession.h"

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

using testing::FakeHttpSession;
using testing::waitUntil;

// The view model and the settings store over the application's own services and shortcut
// registrar, with only the platform faked.
class StateOnServicesTest : public ::testing::Test {
protected:
    std::shared_ptr<FakePreferenceStore> defaults = std::make_shared<FakePreferenceStore>();
    std::shared_ptr<FakeHttpSession> session = std::make_shared<FakeHttpSession>();
    std::shared_ptr<FakeWorkspace> workspace = std::make_shared<FakeWorkspace>();
    FakeSelectionSource selection;
    FakeClipboard clipboard;
    FakeCopyKeystroke copyKeystroke;
    FakeGlobalShortcut* desktopShortcut = new FakeGlobalShortcut;
    ShortcutRegistrar shortcut{std::unique_ptr<GlobalShortcut>(desktopShortcut)};
    PanelRequests panelRequests;
    std::shared_ptr<BackendConversion> conversion = std::make_shared<BackendConversion>(
        BackendConversion::Ports{defaults, std::make_shared<FakeAppIdentity>(), workspace},
        APIClient(session, QUrl("https://backend.test/functions/v1"), ReferenceClock::system([] { return std::string("Europe/Berlin"); })));
    std::shared_ptr<CalendarService> calendar =
        std::make_shared<CalendarService>(CalendarService::Ports{std::make_shared<FakeCalendarStore>(), workspace, fixedTimeZone("Europe/Berlin")});

    AppViewModel::Collaborators collaborators(AppSettingsStore& store)
    {
        return {conversion,
                std::make_shared<SelectionCapture>(selection, clipboard, copyKeystroke),
                calendar,
                std::make_shared<DesktopOpeners>(workspace, nullptr),
                &store,
                &shortcut,
                std::make_shared<FakeScreens>(),
                &panelRequests,
                [] { return std::string("Europe/Berlin"); }};
    }
    AppSettingsStore settings{{defaults, std::make_shared<FakeAutostart>(), &shortcut}};
    AppViewModel model{collaborators(settings)};

    void select(const std::string& text) { selection.reading = text; }
};

TEST_F(StateOnServicesTest, APressOfTheStoredShortcutFillsTheFormFromTheBackend)
{
    defaults->setString(AppPreferences::shortcutKey, "k");
    AppSettingsStore store{{defaults, std::make_shared<FakeAutostart>(), &shortcut}};
    AppViewModel viewModel{collaborators(store)};
    int shown = 0;
    QObject::connect(&panelRequests, &PanelRequests::showRequested, [&] { ++shown; });

    session->enqueue(200, R"({"anonymized_key":"KEY"})");
    viewModel.bootstrap();
    ASSERT_TRUE(waitUntil([this] { return defaults->string(AppPreferences::anonymizedKey).has_value(); }));

    select("Lunch with Ana on 2025-03-14 at 12:30");
    session->enqueue(200, R"({"success":true,"user_message":"Converted.","details":{"title":"Lunch with Ana",
        "description":"","location":"Cafe Rosa","startDate":"2025-03-14","endDate":"","startTime":"12:30",
        "endTime":"","timeZone":"Europe/Berlin"}})");
    const auto k = *ShortcutKey::fromRawValue("k");
    ASSERT_TRUE(desktopShortcut->press(k));
    ASSERT_TRUE(waitUntil([&] { return viewModel.phase == ParserPhase::ready && !viewModel.isLoading; }));

    EXPECT_EQ(shown, 1);
    EXPECT_EQ(viewModel.eventDetails->title, "Lunch with Ana");
    EXPECT_EQ(viewModel.userMessage.value(), "Converted.");
    ASSERT_EQ(viewModel.calendarLinks->size(), 4u);
    EXPECT_EQ(viewModel.calendarLinks->at(0).kind, CalendarDestinationLink::DestinationKind::localCalendar);
    ASSERT_TRUE(viewModel.calendarLinks->at(1).url.has_value());
    EXPECT_NE(viewModel.calendarLinks->at(1).url->find("Lunch%20with%20Ana"), std::string::npos);
    EXPECT_FALSE(store.shortcutUnavailable());

    viewModel.openCalendarLink(viewModel.calendarLinks->at(1));
    EXPECT_EQ(workspace->opened, std::vector<std::string>{*viewModel.calendarLinks->at(1).url});
}

TEST_F(StateOnServicesTest, AShortcutHeldElsewhereIsShownAsUnavailableUntilAnotherLetterIsTaken)
{
    const auto e = ShortcutKey::defaultKey();
    desktopShortcut->heldElsewhere.insert(e);
    session->enqueue(200, R"({"anonymized_key":"KEY"})");
    model.bootstrap();
    EXPECT_TRUE(settings.shortcutUnavailable());

    model.updateShortcutKey(*ShortcutKey::fromRawValue("j"));
    EXPECT_FALSE(settings.shortcutUnavailable());
    EXPECT_EQ(defaults->string(AppPreferences::shortcutKey), "j");
}

TEST_F(StateOnServicesTest, AfterChoosingALetterOnlyThatLetterStartsTheFlow)
{
    session->enqueue(200, R"({"anonymized_key":"KEY"})");
    model.bootstrap();
    const auto k = *ShortcutKey::fromRawValue("k");
    model.updateShortcutKey(k);
    EXPECT_FALSE(desktopShortcut->press(ShortcutKey::defaultKey()));
    EXPECT_TRUE(desktopShortcut->press(k));
    ASSERT_TRUE(waitUntil([this] { return model.phase == ParserPhase::failed; }));
    EXPECT_EQ(model.errorMessage.value(), AppError::missingSelection().errorDescription());
}

}  // namespace
}  // namespace plumcrest
