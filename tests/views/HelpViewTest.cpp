#include "views/HelpView.h"

#include "model/PlatformFailure.h"
#include "platform/fake/FakeAppIdentity.h"
#include "platform/fake/FakeCalendarStore.h"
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

// The service object's calendar and opener operations, with the accessibility trust that a
// test sets.
class HelpServicesOnFakes : public HelpDiagnosticsServices {
public:
    HelpServicesOnFakes(std::shared_ptr<FakeCalendarStore> calendar, std::shared_ptr<FakeSettingsOpener> opener)
        : m_services({std::make_shared<FakePreferenceStore>(), std::move(calendar), std::make_shared<FakeWorkspace>(),
                      std::make_shared<FakeAppIdentity>(), systemTimeZone, nullptr, std::move(opener)},
                     APIClient(std::make_shared<testing::FakeHttpSession>(), QUrl("https://backend.test/functions/v1")))
    {
    }

    bool trusted = false;
    int prompts = 0;

    bool accessibilityPermissionEnabled() const override { return trusted; }
    void promptForAccessibilityPermission() override { ++prompts; }
    std::string calendarPermissionStatusText() const override { return m_services.calendarPermissionStatusText(); }
    QCoro::Task<bool> requestCalendarPermissionIfNeeded() override
    {
        return m_services.requestCalendarPermissionIfNeeded();
    }
    void openAccessibilitySettings() override { m_services.openAccessibilitySettings(); }
    void openCalendarSettings() override { m_services.openCalendarSettings(); }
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

    std::unique_ptr<views::HelpView> openHelp()
    {
        auto view = std::make_unique<views::HelpView>(diagnostics, identity);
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

    static QAbstractButton* openSettings(const views::HelpView& view, const QString& cardTitle)
    {
        for (auto* button : buttonsNamed(&view, "Open Settings")) {
            if (card(view, cardTitle)->isAncestorOf(button)) {
                return button;
            }
        }
        return nullptr;
    }
};

TEST_F(HelpViewTest, BeforeTheFirstRefreshTheCalendarWordIsUnknown)
{
    EXPECT_FALSE(diagnostics.accessibilityEnabled);
    EXPECT_EQ(diagnostics.calendarStatus.value(), "Unknown");
    EXPECT_FALSE(diagnostics.permissionMessage->has_value());
}

TEST_F(HelpViewTest, FirstOpeningOnAFreshSystem)
{
    auto view = openHelp();
    EXPECT_EQ(card(*view, "Accessibility")->status(), "Not enabled");
    EXPECT_EQ(card(*view, "Calendar")->status(), "Not requested");
    EXPECT_FALSE(showsText(view.get(), HelpDiagnosticsModel::accessibilityPromptText));
    EXPECT_FALSE(showsText(view.get(), HelpDiagnosticsModel::calendarCheckCompletedText));
    EXPECT_FALSE(view->showDebugStatus());
    EXPECT_FALSE(showsText(view.get(), "Bundle path"));
    for (const char* text : {"How to use Plumcrest", "Highlight any date or event text in any app on your Mac.",
                             "Permissions", "Needed only when you choose Apple Calendar, so the event can be created "
                                            "on this Mac."}) {
        EXPECT_TRUE(showsText(view.get(), text)) << text;
    }

    buttonNamed(view.get(), "Debug Status")->click();
    settle();
    EXPECT_TRUE(view->showDebugStatus());
    EXPECT_TRUE(showsText(view.get(), "Bundle path"));
    EXPECT_EQ(debugValues(*view), (std::vector<std::string>{"Accessibility trusted=No", "Calendar status=Not requested",
                                                             "Bundle ID=plumcrest", "Bundle path=/usr/bin/plumcrest"}));
    const auto* valueLabel = view->findChildren<views::DebugRow*>().front()->valueLabel();
    EXPECT_TRUE(valueLabel->textInteractionFlags() & Qt::TextSelectableByMouse);
}

TEST_F(HelpViewTest, AMissingApplicationIdShowsMissing)
{
    identity.id.reset();
    auto view = openHelp();
    EXPECT_EQ(debugValues(*view)[2], "Bundle ID=Missing");
}

TEST_F(HelpViewTest, PromptShowsItsMessageAndTheStatusDoesNotWaitForTheAnswer)
{
    auto view = openHelp();
    buttonNamed(view.get(), "Prompt")->click();
    settle();
    EXPECT_EQ(services->prompts, 1);
    EXPECT_TRUE(showsText(view.get(), HelpDiagnosticsModel::accessibilityPromptText));
    EXPECT_EQ(card(*view, "Accessibility")->status(), "Not enabled");

    // The user grants access in the settings; the card follows at the next showing.
    services->trusted = true;
    view->hide();
    view->show();
    settle();
    EXPECT_EQ(card(*view, "Accessibility")->status(), "Enabled");
}

TEST_F(HelpViewTest, VerifyRequestOutcomes)
{
    struct Case {
        CalendarAccess status;
        bool userAllows;
        int expectedPrompts;
        const char* word;
    };
    for (const Case& c : {Case{CalendarAccess::notAsked, true, 1, "Write only"},
                          Case{CalendarAccess::notAsked, false, 1, "Denied"},
                          Case{CalendarAccess::allowed, false, 0, "Write only"}}) {
        calendar->status = c.status;
        calendar->promptAnswer = c.userAllows;
        calendar->promptCount = 0;
        auto view = openHelp();
        buttonNamed(view.get(), "Verify / Request")->click();
        settle();
        EXPECT_EQ(calendar->promptCount, c.expectedPrompts) << c.word;
        EXPECT_TRUE(showsText(view.get(), HelpDiagnosticsModel::calendarCheckCompletedText)) << c.word;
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
    EXPECT_EQ(diagnostics.permissionMessage.value(), std::optional<std::string>(HelpDiagnosticsModel::calendarCheckCompletedText));
}

TEST_F(HelpViewTest, OpenSettingsOpensWithoutChangingMessageOrStatus)
{
    auto view = openHelp();
    buttonNamed(view.get(), "Prompt")->click();
    settle();
    calendar->status = CalendarAccess::allowed;
    openSettings(*view, "Accessibility")->click();
    openSettings(*view, "Calendar")->click();
    settle();
    EXPECT_EQ(opener->opened, (std::vector{SettingsOpener::Page::keyboardShortcuts, SettingsOpener::Page::calendarAccess}));
    EXPECT_TRUE(showsText(view.get(), HelpDiagnosticsModel::accessibilityPromptText));
    EXPECT_EQ(card(*view, "Calendar")->status(), "Not requested");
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
    QObject::connect(&diagnostics, &ObservableObject::willChange, [&announcements] { ++announcements; });
    diagnostics.refresh();
    diagnostics.refresh();
    EXPECT_EQ(announcements, 8);
    // Drawn from the current values once the turn ends, not at each announcement.
    services->trusted = true;
    diagnostics.refresh();
    EXPECT_EQ(card(*view, "Accessibility")->status(), "Not enabled");
    settle();
    EXPECT_EQ(card(*view, "Accessibility")->status(), "Enabled");
}

TEST_F(HelpViewTest, EveryControlIsNamedAndTabFollowsTheReadingOrder)
{
    auto view = openHelp();
    view->setShowDebugStatus(true);
    std::vector<std::string> names;
    for (QWidget* widget : testing::tabOrder(view.get())) {
        names.push_back(widget->accessibleName().toStdString());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Prompt", "Open Settings", "Verify / Request", "Open Settings", "Copy",
                                               "Debug Status", "Accessibility trusted", "Calendar status", "Bundle ID",
                                               "Bundle path"}));
}

}  // namespace
}  // namespace plumcrest
