#include "views/HelpView.h"

#include "model/PlatformFailure.h"
#include "platform/fake/FakeAppIdentity.h"
#include "platform/fake/FakeCalendarStore.h"
#include "platform/fake/FakeAutostart.h"
#include "platform/fake/FakePreferenceStore.h"
#include "platform/fake/FakeSettingsOpener.h"
#include "platform/fake/FakeWorkspace.h"
#include "services/AppServices.h"
#include "support/FakeHttpSession.h"
#include "views/DebugRow.h"
#include "views/PermissionCard.h"
#include "views/StyledLabel.h"
#include "ViewTesting.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

using testing::buttonsNamed;
using testing::buttonNamed;
using testing::settle;
using testing::showsText;

// The service object's calendar and opener operations, with the session capabilities that a
// test sets.
class HelpServicesOnFakes : public HelpDiagnosticsServices {
public:
    HelpServicesOnFakes(std::shared_ptr<FakeCalendarStore> calendar, std::shared_ptr<FakeSettingsOpener> opener)
        : m_services({std::make_shared<FakePreferenceStore>(), std::move(calendar), std::make_shared<FakeWorkspace>(),
                      std::make_shared<FakeAppIdentity>(), systemTimeZone, nullptr, std::move(opener)},
                     APIClient(std::make_shared<testing::FakeHttpSession>(), QUrl("https://backend.test/functions/v1")))
    {
    }

    SessionCapabilities capabilities;

    SessionCapabilities sessionCapabilities() const override { return capabilities; }
    std::string calendarPermissionStatusText() const override { return m_services.calendarPermissionStatusText(); }
    QCoro::Task<bool> requestCalendarPermissionIfNeeded() override
    {
        return m_services.requestCalendarPermissionIfNeeded();
    }
    void openKeyboardSettings() override { m_services.openKeyboardSettings(); }
    void askCalendarConsentAgain() override { m_services.askCalendarConsentAgain(); }
    std::optional<std::string> targetCalendarName() const override { return m_services.targetCalendarName(); }
    std::string calendarFilePath() const override { return "/home/ana/.local/share/plumcrest/calendar.ics"; }

private:
    AppServices m_services;
};

class HelpViewTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeCalendarStore> calendar = std::make_shared<FakeCalendarStore>();
    std::shared_ptr<FakeSettingsOpener> opener = std::make_shared<FakeSettingsOpener>();
    std::shared_ptr<HelpServicesOnFakes> services = std::make_shared<HelpServicesOnFakes>(calendar, opener);
    FakeAppIdentity identity;
    HelpDiagnosticsModel diagnostics{services};
    AppSettingsStore settings{{std::make_shared<FakePreferenceStore>(), std::make_shared<FakeAutostart>()}};

    std::unique_ptr<views::HelpView> openHelp()
    {
        auto view = std::make_unique<views::HelpView>(diagnostics, settings, identity);
        view->resize(440, 320);
        view->show();
        settle();
        return view;
    }

    static views::PermissionCard* card(const views::HelpView& view, const QString& title)
    {
        for (auto* found : view.findChildren<views::PermissionCard*>()) {
            if (found->title() == title) {
                return found;
            }
        }
        return nullptr;
    }

    static std::vector<std::string> debugValues(const views::HelpView& view)
    {
        std::vector<std::string> values;
        for (auto* row : view.findChildren<views::DebugRow*>()) {
            values.push_back(row->label().toStdString() + "=" + row->value().toStdString());
        }
        return values;
    }

    static constexpr const char* selectionCard = "Reading the selection";
};

TEST_F(HelpViewTest, BeforeTheFirstRefreshTheCalendarWordIsUnknown)
{
    EXPECT_EQ(diagnostics.capabilities.value(), SessionCapabilities{});
    EXPECT_EQ(diagnostics.calendarStatus.value(), "Unknown");
    EXPECT_FALSE(diagnostics.permissionMessage->has_value());
}

TEST_F(HelpViewTest, FirstOpeningOnAFreshSystem)
{
    auto view = openHelp();
    EXPECT_EQ(card(*view, selectionCard)->status(), "Available");
    EXPECT_EQ(card(*view, "Calendar")->status(), "Not requested");
    EXPECT_FALSE(showsText(view.get(), HelpDiagnosticsModel::calendarCheckCompletedText().toStdString()));
    EXPECT_FALSE(view->showDebugStatus());
    EXPECT_FALSE(showsText(view.get(), "Program"));
    EXPECT_EQ(buttonNamed(view.get(), "Open Keyboard Settings"), nullptr);
    for (const char* text : {"How to use Plumcrest", "Highlight any date or event text in any application.",
                             "Permissions", "Super+Shift+E opens the panel from any application.",
                             "Needed only when you choose Calendar, so the event can be saved to your calendar."}) {
        EXPECT_TRUE(showsText(view.get(), text)) << text;
    }

    buttonNamed(view.get(), "Debug Status")->click();
    settle();
    EXPECT_TRUE(view->showDebugStatus());
    EXPECT_TRUE(showsText(view.get(), "Program"));
    EXPECT_EQ(debugValues(*view),
              (std::vector<std::string>{"Reading the selection=Available", "Calendar status=Not requested",
                                        "Application ID=plumcrest", "Program=/usr/bin/plumcrest"}));
    const auto* valueLabel = view->findChildren<views::DebugRow*>().front()->valueLabel();
    EXPECT_TRUE(valueLabel->textInteractionFlags() & Qt::TextSelectableByMouse);
}

TEST_F(HelpViewTest, AMissingApplicationIdShowsMissing)
{
    identity.id.reset();
    auto view = openHelp();
    EXPECT_EQ(debugValues(*view)[2], "Application ID=Missing");
}

TEST_F(HelpViewTest, TheSelectionCardTellsWhatThisSessionCanDo)
{
    using Selection = SessionCapabilities::Selection;
    using Shortcut = SessionCapabilities::Shortcut;
    const std::string bindYourself = "This desktop gives the shortcut to no application: bind the command "
                                     "\"plumcrest capture\" to a key in the desktop's keyboard settings.";
    struct Case {
        SessionCapabilities capabilities;
        const char* status;
        std::string shortcutLine;
        bool keyboardButton;
    };
    const Case cases[] = {
        {{Selection::available, Shortcut::grabbed}, "Available", "Super+Shift+K opens the panel from any application.",
         false},
        {{Selection::x11ApplicationsOnly, Shortcut::desktopSettings}, "X11 applications only", bindYourself, true},
        {{Selection::available, Shortcut::desktopPortal}, "Available",
         "Super+Shift+K is bound through the desktop's shortcut settings.", false},
        {{Selection::whilePanelOpen, Shortcut::desktopSettings}, "Read when the panel opens", bindYourself, true},
        {{Selection::unavailable, Shortcut::desktopSettings}, "Not available", bindYourself, true},
    };
    settings.setShortcutKey(ShortcutKey::fromRawValue("k").value());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        services->capabilities = c.capabilities;
        auto view = openHelp();
        EXPECT_EQ(card(*view, selectionCard)->status(), c.status);
        EXPECT_TRUE(showsText(view.get(), c.shortcutLine));
        auto* button = buttonNamed(view.get(), "Open Keyboard Settings");
        EXPECT_EQ(button != nullptr, c.keyboardButton);
        if (button) {
            button->click();
            EXPECT_EQ(opener->opened.back(), SettingsOpener::Page::keyboardShortcuts);
        }
    }
}

TEST_F(HelpViewTest, VerifyRequestOutcomes)
{
    struct Case {
        CalendarAccess status;
        bool userAllows;
        int expectedPrompts;
        const char* word;
    };
    for (const Case& c : {Case{CalendarAccess::notAsked, true, 1, "Allowed"},
                          Case{CalendarAccess::notAsked, false, 1, "Denied"},
                          Case{CalendarAccess::allowed, false, 0, "Allowed"}}) {
        calendar->status = c.status;
        calendar->promptAnswer = c.userAllows;
        calendar->promptCount = 0;
        auto view = openHelp();
        buttonNamed(view.get(), "Verify / Request")->click();
        settle();
        EXPECT_EQ(calendar->promptCount, c.expectedPrompts) << c.word;
        EXPECT_TRUE(showsText(view.get(), HelpDiagnosticsModel::calendarCheckCompletedText().toStdString())) << c.word;
        EXPECT_EQ(card(*view, "Calendar")->status(), c.word);
    }
}

TEST_F(HelpViewTest, AFailedRequestShowsThePlatformDescriptionAndStillRefreshes)
{
    auto view = openHelp();
    calendar->requestError = "The calendar service is not running.";
    calendar->status = CalendarAccess::denied;
    buttonNamed(view.get(), "Verify / Request")->click();
    settle();
    EXPECT_TRUE(showsText(view.get(), "The calendar service is not running."));
    EXPECT_EQ(card(*view, "Calendar")->status(), "Denied");
}

TEST_F(HelpViewTest, TheCheckReturnsAtOnceAndReportsLater)
{
    auto view = openHelp();
    diagnostics.requestCalendarPermission();
    EXPECT_FALSE(diagnostics.permissionMessage->has_value());
    settle();
    EXPECT_EQ(diagnostics.permissionMessage.value(), std::optional<std::string>(HelpDiagnosticsModel::calendarCheckCompletedText().toStdString()));
}

TEST_F(HelpViewTest, AskAgainOpensWithoutChangingMessageOrStatus)
{
    auto view = openHelp();
    buttonNamed(view.get(), "Verify / Request")->click();
    settle();
    calendar->status = CalendarAccess::allowed;
    buttonNamed(view.get(), "Ask Again")->click();
    settle();
    EXPECT_EQ(opener->opened, std::vector{SettingsOpener::Page::calendarAccess});
    EXPECT_TRUE(showsText(view.get(), HelpDiagnosticsModel::calendarCheckCompletedText().toStdString()));
    EXPECT_EQ(card(*view, "Calendar")->status(), "Allowed");
}

TEST_F(HelpViewTest, NamesTheTargetCalendarAndCopiesTheCalendarFilesPath)
{
    calendar->calendarName = "Personal";
    auto view = openHelp();
    EXPECT_TRUE(showsText(view.get(), "New events go to \u201cPersonal\u201d."));
    EXPECT_TRUE(showsText(view.get(), "/home/ana/.local/share/plumcrest/calendar.ics"));
    buttonNamed(view.get(), "Copy")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "/home/ana/.local/share/plumcrest/calendar.ics");
}

TEST_F(HelpViewTest, ManyAnnouncementsInOneTurnRedrawOnce)
{
    auto view = openHelp();
    int announcements = 0;
    QObject::connect(&diagnostics, &ObservableObject::aboutToChange, [&announcements] { ++announcements; });
    diagnostics.refresh();
    diagnostics.refresh();
    EXPECT_EQ(announcements, 8);
    // Drawn from the current values once the turn ends, not at each announcement.
    services->capabilities.selection = SessionCapabilities::Selection::unavailable;
    diagnostics.refresh();
    EXPECT_EQ(card(*view, selectionCard)->status(), "Available");
    settle();
    EXPECT_EQ(card(*view, selectionCard)->status(), "Not available");
}

TEST_F(HelpViewTest, EveryControlIsNamedAndTabFollowsTheReadingOrder)
{
    auto view = openHelp();
    view->setShowDebugStatus(true);
    std::vector<std::string> names;
    for (QWidget* widget : testing::tabOrder(view.get())) {
        names.push_back(widget->accessibleName().toStdString());
    }
    const std::vector<std::string> rest{"Verify / Request",      "Ask Again",       "Copy",           "Debug Status",
                                        "Reading the selection", "Calendar status", "Application ID", "Program"};
    EXPECT_EQ(names, rest);

    services->capabilities.shortcut = SessionCapabilities::Shortcut::desktopSettings;
    names.clear();
    view = openHelp();
    view->setShowDebugStatus(true);
    for (QWidget* widget : testing::tabOrder(view.get())) {
        names.push_back(widget->accessibleName().toStdString());
    }
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Open Keyboard Settings");
    EXPECT_EQ(std::vector<std::string>(names.begin() + 1, names.end()), rest);
}

}  // namespace
}  // namespace plumcrest
