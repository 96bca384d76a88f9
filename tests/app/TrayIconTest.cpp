#include "app/TrayIcon.h"

#include "platform/fake/FakeLateTrayHost.h"
#include "platform/fake/FakeScreens.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

class TrayIconTest : public ::testing::Test {
protected:
    TrayIconTest()
    {
        screens->attached = {{{0, 0, 800, 800}, {0, 0, 800, 800}}};
        panel = std::make_unique<PanelWindow>(new QLabel(QStringLiteral("panel")), screens);
        settings = std::make_unique<SettingsWindow>(new QLabel(QStringLiteral("settings")));
        help = std::make_unique<HelpWindow>(new QLabel(QStringLiteral("help")));
        controller = std::make_unique<TrayIcon>(
            panel.get(), settings.get(), help.get(),
            TrayIcon::Commands{[this] { ++aboutOpenings; }, [this] { ++bugReports; }}, lateHost);
    }

    QMenu& openMenu()
    {
        controller->handleActivation(QSystemTrayIcon::Context);
        QMenu* menu = controller->contextMenu();
        EXPECT_NE(menu, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        return *menu;
    }

    // The item whose title, without its mnemonic marker, is `title`.
    static QAction* actionTitled(QMenu& menu, const QString& title)
    {
        for (QAction* action : menu.actions()) {
            if (QString(action->text()).remove(QLatin1Char('&')) == title) {
                return action;
            }
        }
        return nullptr;
    }

    // Chooses an item the way the keyboard does: the menu hides, then the command runs.
    void choose(QMenu& menu, const QString& title)
    {
        QAction* action = actionTitled(menu, title);
        ASSERT_NE(action, nullptr) << title.toStdString();
        menu.setActiveAction(action);
        QTest::keyClick(&menu, Qt::Key_Return);
    }

    std::shared_ptr<FakeScreens> screens = std::make_shared<FakeScreens>();
    std::shared_ptr<FakeLateTrayHost> lateHost = std::make_shared<FakeLateTrayHost>();
    std::unique_ptr<PanelWindow> panel;
    std::unique_ptr<SettingsWindow> settings;
    std::unique_ptr<HelpWindow> help;
    std::unique_ptr<TrayIcon> controller;
    int aboutOpenings = 0;
    int bugReports = 0;
};

TEST_F(TrayIconTest, ShowsTheCalendarImageNamedPlumcrestWithItsMenuAttached)
{
    QSystemTrayIcon& item = controller->systemTrayIcon();
    EXPECT_TRUE(item.isVisible());
    EXPECT_FALSE(item.icon().isNull());
    EXPECT_EQ(item.toolTip(), QStringLiteral("Plumcrest"));
    EXPECT_NE(item.contextMenu(), nullptr);
    EXPECT_EQ(item.contextMenu(), controller->contextMenu());
    const QImage image = item.icon().pixmap(32, 32).toImage();
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(16, 20).alpha(), 255);
}

TEST_F(TrayIconTest, TakesTheSymbolicIconFromTheThemeWhenTheThemeHasIt)
{
    // No theme holds the icon here: the drawn image stands in.
    EXPECT_TRUE(TrayIcon::themedIcon().name().isEmpty());

    QTemporaryDir themes;
    ASSERT_TRUE(themes.isValid());
    const QString theme = themes.filePath(QStringLiteral("hicolor"));
    ASSERT_TRUE(QDir().mkpath(theme + QStringLiteral("/symbolic/apps")));
    QFile index(theme + QStringLiteral("/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=symbolic/apps\n\n"
                "[symbolic/apps]\nSize=16\nMinSize=8\nMaxSize=512\nType=Scalable\n");
    index.close();
    ASSERT_TRUE(QFile::copy(QStringLiteral(PLUMCREST_SYMBOLIC_ICON),
                            theme + QStringLiteral("/symbolic/apps/app.plumcrest.Plumcrest-symbolic.svg")));

    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    // A theme icon is looked up again whenever the theme changes, so it is checked before the
    // theme is put back.
    const QIcon icon = TrayIcon::themedIcon();
    EXPECT_EQ(icon.name(), QStringLiteral("app.plumcrest.Plumcrest-symbolic"));
    EXPECT_FALSE(icon.pixmap(16, 16).isNull());
    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(themeName);
}

TEST_F(TrayIconTest, LeftClicksToggleThePanel)
{
    controller->handleActivation(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(panel->isVisible());
    controller->handleActivation(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(panel->isVisible());

    // A quick second click reaches us as a double click only.
    controller->handleActivation(QSystemTrayIcon::Trigger);
    controller->handleActivation(QSystemTrayIcon::DoubleClick);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(TrayIconTest, ARightClickHidesThePanelAndOpensTheMenu)
{
    controller->handleActivation(QSystemTrayIcon::Trigger);
    ASSERT_TRUE(panel->isVisible());
    QMenu& menu = openMenu();
    EXPECT_FALSE(panel->isVisible());

    QStringList titles;
    for (const QAction* action : menu.actions()) {
        titles << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    EXPECT_EQ(titles, (QStringList{"&Help", "&About", "&Report Bugs", "-", "&Settings", "-", "&Quit"}));
    EXPECT_EQ(actionTitled(menu, "Settings")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    EXPECT_EQ(actionTitled(menu, "Quit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    for (const char* title : {"Help", "About", "Report Bugs"}) {
        EXPECT_TRUE(actionTitled(menu, title)->shortcut().isEmpty()) << title;
    }
}

TEST_F(TrayIconTest, AfterTheMenuALeftClickTogglesThePanelAgain)
{
    QPointer<QMenu> menu = &openMenu();
    menu->hide();
    QTest::qWait(0);
    EXPECT_FALSE(menu.isNull());
    controller->handleActivation(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(TrayIconTest, EachOpeningShowsTheItemsOwnMenuOnce)
{
    QPointer<QMenu> first = &openMenu();
    const QPoint where = first->pos();
    // An embedded item has opened the menu already when it reports the right click.
    QPointer<QMenu> second = &openMenu();
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->pos(), where);
    EXPECT_EQ(second->actions().size(), 7);
}

TEST_F(TrayIconTest, TheLateTrayHostGetsTheItemAndItsMenuAndAClickTogglesThePanel)
{
    EXPECT_EQ(lateHost->offers, 1);
    EXPECT_EQ(lateHost->name, QStringLiteral("Plumcrest"));
    EXPECT_TRUE(lateHost->hasIcon());
    EXPECT_EQ(lateHost->menu, controller->contextMenu());
    lateHost->click();
    EXPECT_TRUE(panel->isVisible());
    lateHost->click();
    EXPECT_FALSE(panel->isVisible());

    choose(*lateHost->menu, "Settings");
    EXPECT_TRUE(QTest::qWaitForWindowActive(&settings->window()));
}

// Whether a host on the bus ran before the app or came later, it gets the one item with the same
// title, icon and menu; only without one there does the toolkit's item show (in an X11 tray).
TEST_F(TrayIconTest, OneItemWhenTheBusHostRanFirstOrCameLater)
{
    for (const bool hostRanFirst : {true, false}) {
        SCOPED_TRACE(hostRanFirst ? "host before the app" : "host after the app");
        auto host = std::make_shared<FakeLateTrayHost>();
        host->hostRunning = hostRanFirst;
        TrayIcon item(panel.get(), settings.get(), help.get(), TrayIcon::Commands{}, host);

        EXPECT_EQ(item.systemTrayIcon().isVisible(), !hostRanFirst);
        EXPECT_EQ(host->offers, 1);
        EXPECT_EQ(host->name, QStringLiteral("Plumcrest"));
        EXPECT_EQ(host->icon().name(), TrayIcon::themedIcon().name());
        EXPECT_EQ(host->menu, item.contextMenu());
    }
}

TEST_F(TrayIconTest, WithoutALateTrayHostTheItemStillWorks)
{
    controller = std::make_unique<TrayIcon>(panel.get(), settings.get(), help.get(),
                                                        TrayIcon::Commands{});
    controller->handleActivation(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(openMenu().actions().size(), 7);
}

TEST_F(TrayIconTest, SettingsAndHelpBringTheirWindowsToTheFront)
{
    choose(openMenu(), "Settings");
    EXPECT_TRUE(QTest::qWaitForWindowActive(&settings->window()));
    choose(openMenu(), "Help");
    EXPECT_TRUE(QTest::qWaitForWindowActive(&help->window()));
}

TEST_F(TrayIconTest, AboutAndReportBugsAskTheViewModel)
{
    choose(openMenu(), "About");
    choose(openMenu(), "Report Bugs");
    EXPECT_EQ(aboutOpenings, 1);
    EXPECT_EQ(bugReports, 1);
}

TEST_F(TrayIconTest, TheSettingsShortcutWorksWhileTheMenuIsOpen)
{
    QPointer<QMenu> menu = &openMenu();
    QTest::keyClick(menu.data(), Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&settings->window()));
    EXPECT_TRUE(menu.isNull() || !menu->isVisible());
}

TEST_F(TrayIconTest, OtherKeysInTheMenuChooseNothing)
{
    QMenu& menu = openMenu();
    QTest::keyClick(&menu, Qt::Key_Comma);
    QTest::keyClick(&menu, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(settings->window().isVisible());
}

TEST_F(TrayIconTest, CommandsWhoseTargetIsGoneDoNothing)
{
    settings.reset();
    help.reset();
    panel.reset();
    controller->openSettings();
    controller->openHelp();
    controller->handleActivation(QSystemTrayIcon::Trigger);
    QMenu& menu = openMenu();
    EXPECT_EQ(menu.actions().size(), 7);
}

}  // namespace
}  // namespace plumcrest
