#include "views/SettingsView.h"

#include "model/AppPreferences.h"
#include "views/MiddleElidingComboBox.h"
#include "views/StyledLabel.h"
#include "views/ToggleSwitch.h"
#include "ViewModelFixture.h"
#include "ViewTesting.h"

#include "state/EventLoop.h"

#include <QComboBox>
#include <QLayout>
#include <QTest>

namespace plumcrest {
namespace {

using testing::settle;
using testing::showsText;

class SettingsViewTest : public testing::ViewModelFixture {
protected:
    void TearDown() override
    {
        qunsetenv("XDG_SESSION_TYPE");
        qunsetenv("WAYLAND_DISPLAY");
    }

    std::unique_ptr<views::SettingsView> openSettings()
    {
        auto view = std::make_unique<views::SettingsView>(*viewModel);
        view->resize(420, 280);
        view->show();
        settle();
        return view;
    }

    static QComboBox* menu(const QWidget& view) { return view.findChild<QComboBox*>(); }
    static QComboBox* calendarMenu(const QWidget& view)
    {
        for (auto* found : view.findChildren<QComboBox*>()) {
            if (found->accessibleName() == "Save events to") {
                return found;
            }
        }
        return nullptr;
    }
    static views::ToggleSwitch* toggle(const QWidget& view) { return view.findChild<views::ToggleSwitch*>(); }

    static const views::StyledLabel* labelShowing(const QWidget& view, const QString& text)
    {
        for (const auto* label : view.findChildren<views::StyledLabel*>()) {
            if (label->isVisibleTo(&view) && label->text() == text) {
                return label;
            }
        }
        return nullptr;
    }
};

TEST_F(SettingsViewTest, AnEmptyStoreShowsTheSwitchOffAndTheLetterE)
{
    auto view = openSettings();
    EXPECT_FALSE(toggle(*view)->isChecked());
    EXPECT_EQ(menu(*view)->currentText(), "Super+Shift+E");
    EXPECT_TRUE(showsText(view.get(), "Current shortcut: Super+Shift+E"));
    EXPECT_FALSE(showsText(view.get(), "Starting at login could not be changed: no autostart folder"));
    for (const char* text : {"Settings", "Choose how Plumcrest should behave in the background.", "Shortcut key"}) {
        EXPECT_TRUE(showsText(view.get(), text)) << text;
    }
}

TEST_F(SettingsViewTest, TheMenuListsTheTwentySixLettersInOrder)
{
    auto view = openSettings();
    ASSERT_EQ(menu(*view)->count(), 26);
    for (int index = 0; index < 26; ++index) {
        const QChar letter(u'A' + index);
        EXPECT_EQ(menu(*view)->itemText(index), QStringLiteral("Super+Shift+") + letter);
        EXPECT_EQ(menu(*view)->itemData(index).toString(), letter.toLower());
    }
}

TEST_F(SettingsViewTest, PickingKChangesTheLineAndTheShortcutAtOnce)
{
    auto view = openSettings();
    const int before = static_cast<int>(shortcut.registered.size());
    menu(*view)->setFocus();
    // Six steps down from E, as the user would move through the closed menu.
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(menu(*view), Qt::Key_Down);
    }
    settle();
    EXPECT_EQ(menu(*view)->currentText(), "Super+Shift+K");
    EXPECT_TRUE(showsText(view.get(), "Current shortcut: Super+Shift+K"));
    EXPECT_EQ(defaults->string(AppPreferences::shortcutKey), "k");
    ASSERT_EQ(static_cast<int>(shortcut.registered.size()), before + 6);
    EXPECT_EQ(shortcut.registered.back().rawValue(), "k");
}

TEST_F(SettingsViewTest, AStoredLetterIsSelectedWhenTheViewOpens)
{
    defaults->setString(AppPreferences::shortcutKey, "q");
    makeState();
    auto view = openSettings();
    EXPECT_EQ(menu(*view)->currentText(), "Super+Shift+Q");
    EXPECT_TRUE(showsText(view.get(), "Current shortcut: Super+Shift+Q"));
}

TEST_F(SettingsViewTest, ARefusedLaunchAtLoginShowsTheRedLineAndTheNextFlipRemovesIt)
{
    auto view = openSettings();
    autostart->failure = "no autostart folder";
    QTest::mouseClick(toggle(*view), Qt::LeftButton, {}, toggle(*view)->rect().center());
    settle();
    EXPECT_FALSE(toggle(*view)->isChecked());
    const auto* error = labelShowing(*view, "Starting at login could not be changed: no autostart folder");
    ASSERT_NE(error, nullptr);
    const auto* line = labelShowing(*view, "Current shortcut: Super+Shift+E");
    EXPECT_GT(error->mapTo(view.get(), QPoint()).y(), line->mapTo(view.get(), QPoint()).y());

    autostart->failure.reset();
    QTest::keyClick(toggle(*view), Qt::Key_Space);
    settle();
    EXPECT_TRUE(toggle(*view)->isChecked());
    EXPECT_FALSE(showsText(view.get(), "Starting at login could not be changed: no autostart folder"));
    EXPECT_TRUE(defaults->boolean(AppPreferences::launchAtLogin));
}

TEST_F(SettingsViewTest, TheSwitchShowsTheStoredChoice)
{
    defaults->setBoolean(AppPreferences::launchAtLogin, true);
    makeState();
    auto view = openSettings();
    EXPECT_TRUE(toggle(*view)->isChecked());
    QTest::mouseClick(toggle(*view), Qt::LeftButton, {}, toggle(*view)->rect().center());
    settle();
    EXPECT_FALSE(toggle(*view)->isChecked());
    EXPECT_EQ(autostart->calls.back(), FakeAutostart::Call::disable);
}

TEST_F(SettingsViewTest, AnUnavailableShortcutExplainsWhy)
{
    struct Case {
        const char* sessionType;
        const char* text;
    };
    for (const Case& c :
         {Case{"x11", "Another application already uses Super+Shift+E. Choose another letter, or free the "
                      "shortcut in that application."},
          Case{"wayland", "This desktop does not let applications take global shortcuts. To use Super+Shift+E, "
                          "bind it to the command \"plumcrest capture\" in the keyboard shortcuts of your desktop's "
                          "settings."}}) {
        qputenv("XDG_SESSION_TYPE", c.sessionType);
        shortcut.setRefused(false);
        auto view = openSettings();
        EXPECT_FALSE(showsText(view.get(), c.text));
        shortcut.setRefused(true);
        settle();
        const auto* line = labelShowing(*view, c.text);
        ASSERT_NE(line, nullptr) << c.sessionType;
        const auto* shortcutLine = labelShowing(*view, "Current shortcut: Super+Shift+E");
        EXPECT_GT(line->mapTo(view.get(), QPoint()).y(), shortcutLine->mapTo(view.get(), QPoint()).y());
        shortcut.setRefused(false);
        settle();
        EXPECT_FALSE(showsText(view.get(), c.text));
    }
}

TEST_F(SettingsViewTest, WithoutATrayItSaysWhereTheAppLivesAndEverythingFitsTheWindow)
{
    auto view = openSettings();
    const char* note = "This desktop shows no tray icon, so Plumcrest keeps running in the background: press "
                       "Super+Shift+E to capture highlighted text, or run \"plumcrest settings\" to open this window "
                       "again.";
    EXPECT_FALSE(showsText(view.get(), note));
    viewModel->trayIconShown = false;
    shortcut.setRefused(true);
    autostart->failure = "no autostart folder";
    settings->setLaunchAtLogin(true);
    settle();
    EXPECT_TRUE(showsText(view.get(), note));
    // The settings window is 420 by 480: the title, the pickers and every line at once.
    EXPECT_LE(view->layout()->totalHeightForWidth(420), 480);
    shortcut.setRefused(false);
}

TEST_F(SettingsViewTest, ControlsHaveNamesAndTabFollowsTheForm)
{
    auto view = openSettings();
    EXPECT_EQ(toggle(*view)->accessibleName(), "Launch at login");
    EXPECT_EQ(menu(*view)->accessibleName(), "Shortcut key");
    EXPECT_EQ(testing::tabOrder(view.get()), (std::vector<QWidget*>{toggle(*view), menu(*view)}));
}

TEST_F(SettingsViewTest, SaveEventsToListsTheCalendarsAndKeepsTheChoiceByItsId)
{
    calendarChoices = {{"personal-uid", "Personal", "On This Computer", true},
                       {"work-uid", "Calendar", "Work account", false},
                       {"home-uid", "Calendar", "Home account", false},
                       {kFileChoiceId, "Calendar file (calendar.ics)", "", false}};
    makeState();
    auto view = openSettings();
    QComboBox* calendars = calendarMenu(*view);
    ASSERT_NE(calendars, nullptr);
    ASSERT_TRUE(testing::waitUntil([&] { settle(); return calendars->count() == 4; }));
    EXPECT_EQ(calendars->currentText(), "Personal \u2014 On This Computer") << "the default, while nothing is chosen";
    EXPECT_EQ(calendars->itemText(2), "Calendar \u2014 Home account");
    EXPECT_EQ(calendars->itemText(3), "Calendar file (calendar.ics)");

    calendars->activated(2);
    EXPECT_EQ(defaults->string(AppPreferences::calendarTarget), "home-uid");
    view.reset();
    makeState();
    view = openSettings();
    calendars = calendarMenu(*view);
    ASSERT_TRUE(testing::waitUntil([&] { settle(); return calendars->count() == 4; }));
    EXPECT_EQ(calendars->currentIndex(), 2);

    // A chosen calendar that is gone shows the default; the choice stays until the user picks.
    calendarChoices.erase(calendarChoices.begin() + 2);
    view.reset();
    makeState();
    view = openSettings();
    calendars = calendarMenu(*view);
    ASSERT_TRUE(testing::waitUntil([&] { settle(); return calendars->count() == 3; }));
    EXPECT_EQ(calendars->currentIndex(), 0);
    EXPECT_EQ(defaults->string(AppPreferences::calendarTarget), "home-uid");
}

// A calendar file deep in the home folder: the box keeps to the window's width and cuts the path
// in the middle, keeping its start and the file's name.
TEST_F(SettingsViewTest, ALongCalendarPathIsCutInTheMiddleWithinTheWindow)
{
    const std::string path = "/home/someone-with-a-long-name/.local/share/plumcrest/calendars/2026/calendar.ics";
    calendarChoices = {{kFileChoiceId, "Calendar file (calendar.ics)", path, true}};
    makeState();
    auto view = openSettings();
    auto* calendars = static_cast<views::MiddleElidingComboBox*>(calendarMenu(*view));
    ASSERT_TRUE(testing::waitUntil([&] { settle(); return calendars->count() == 1; }));
    settle();

    const QRect inView(calendars->mapTo(view.get(), QPoint(0, 0)), calendars->size());
    EXPECT_TRUE(view->rect().contains(inView)) << inView.right() << " in " << view->width();
    const QString shown = calendars->shownText();
    EXPECT_LT(shown.size(), calendars->currentText().size());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Calendar file"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("calendar.ics"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
}

}  // namespace
}  // namespace plumcrest
