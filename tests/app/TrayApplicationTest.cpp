#include "app/TrayApplication.h"

#include "model/AppLinkDestination.h"
#include "views/ViewModelFixture.h"

#include <QApplication>
#include <QLabel>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace plumcrest {
namespace {

// The real state on fakes, the shell around placeholder views that record when they were made.
class TrayApplicationTest : public testing::ViewModelFixture {
protected:
    void SetUp() override
    {
        screens->attached = {{{0, 0, 800, 800}, {0, 0, 800, 800}}};
        screens->mouse = {600, 300};
        ViewModelFixture::SetUp();
        tray = std::make_unique<TrayApplication>(
            *viewModel, panelRequests, screens,
            TrayApplication::Views{[this](AppViewModel&) { return made("panel"); },
                               [this](AppViewModel&) { return made("settings"); }, [this] { return made("help"); },
                               [this](AppViewModel&) { return made("about"); }});
    }

    QWidget* made(const std::string& view)
    {
        steps.push_back(view + (shortcut.registered.empty() ? "" : " after bootstrap"));
        return new QLabel(QString::fromStdString(view));
    }


    QRect panelGeometry() const { return tray->panelWindow()->panel().geometry(); }

    std::vector<std::string> steps;
    std::unique_ptr<TrayApplication> tray;
};

TEST_F(TrayApplicationTest, HoldsNothingBeforeLaunchingHasFinished)
{
    EXPECT_EQ(tray->panelWindow(), nullptr);
    EXPECT_EQ(tray->trayIcon(), nullptr);
    EXPECT_EQ(tray->settingsWindow(), nullptr);
    EXPECT_EQ(tray->helpWindow(), nullptr);
    panelRequests.requestShow(FloatingPanelRequest{{400, 590}});
    panelRequests.requestClose();
    tray->openSettings();
    tray->openHelp();
    EXPECT_TRUE(steps.empty());
}

TEST_F(TrayApplicationTest, LaunchesInOrderWithNothingOnScreenButTheTrayItemOrWithoutATrayTheSettings)
{
    tray->start();
    EXPECT_EQ(steps, (std::vector<std::string>{"panel after bootstrap", "settings after bootstrap",
                                               "help after bootstrap"}));
    ASSERT_NE(tray->trayIcon(), nullptr);
    EXPECT_TRUE(tray->trayIcon()->systemTrayIcon().isVisible());
    EXPECT_FALSE(tray->panelWindow()->isVisible());
    EXPECT_EQ(tray->settingsWindow()->window().isVisible(), !QSystemTrayIcon::isSystemTrayAvailable());
    EXPECT_FALSE(tray->helpWindow()->window().isVisible());
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

TEST_F(TrayApplicationTest, WhereTheDesktopShowsNoTrayItSaysOnceHowToReachTheAppAndShowsTheSettings)
{
    // The offscreen platform has no tray.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    std::ostringstream said;
    std::streambuf* const earlier = std::cerr.rdbuf(said.rdbuf());
    tray->start();
    EXPECT_TRUE(tray->settingsWindow()->window().isVisible());
    panelRequests.requestShow(FloatingPanelRequest{});
    tray->openSettings();
    std::cerr.rdbuf(earlier);

    const std::string text = said.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("Super+Shift+E"), std::string::npos) << text;
    EXPECT_NE(text.find("plumcrest settings"), std::string::npos) << text;
    EXPECT_NE(text.find("plumcrest help-window"), std::string::npos) << text;
    EXPECT_FALSE(viewModel->trayIconShown);
    EXPECT_TRUE(tray->settingsWindow()->window().isVisible());
}

TEST_F(TrayApplicationTest, AShowRequestPlacesThePanelForItsPoint)
{
    tray->start();
    panelRequests.requestShow(FloatingPanelRequest{{400, 590}});
    EXPECT_TRUE(tray->panelWindow()->isVisible());
    EXPECT_EQ(panelGeometry(), QRect(190, 18, 420, 560));

    // Again while visible: it moves.
    panelRequests.requestShow(FloatingPanelRequest{{100, 590}});
    EXPECT_EQ(panelGeometry(), QRect(18, 18, 420, 560));
}

TEST_F(TrayApplicationTest, AShowRequestWithoutAPointUsesThePointer)
{
    tray->start();
    tray->showPanel(std::nullopt);
    EXPECT_TRUE(tray->panelWindow()->isVisible());
    EXPECT_EQ(panelGeometry(), QRect(362, 18, 420, 560));
}

TEST_F(TrayApplicationTest, ACloseRequestHidesThePanelAndIsHarmlessWhenHidden)
{
    tray->start();
    panelRequests.requestClose();
    EXPECT_FALSE(tray->panelWindow()->isVisible());
    tray->showPanel(std::nullopt);
    panelRequests.requestClose();
    EXPECT_FALSE(tray->panelWindow()->isVisible());
}

TEST_F(TrayApplicationTest, RequestsToAnotherPanelAreIgnored)
{
    tray->start();
    PanelRequests another;
    another.requestShow(FloatingPanelRequest{});
    EXPECT_FALSE(tray->panelWindow()->isVisible());
}

TEST_F(TrayApplicationTest, TheShortcutOpensThePanelAtThePointer)
{
    tray->start();
    ASSERT_EQ(shortcut.registered.size(), 1U);
    screens->mouse = {400, 590};
    shortcut.press();
    EXPECT_TRUE(QTest::qWaitFor([&] { return tray->panelWindow()->isVisible(); }, 5000));
    EXPECT_EQ(panelGeometry(), QRect(190, 18, 420, 560));
}

TEST_F(TrayApplicationTest, RequestsFromOtherStartsOpenTheWindows)
{
    tray->start();
    tray->openSettings();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&tray->settingsWindow()->window()));
    tray->openHelp();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&tray->helpWindow()->window()));
}

TEST_F(TrayApplicationTest, AboutOpensOneAboutWindowAndWithoutAnAboutViewTheWebSite)
{
    tray->start();
    tray->openAbout();
    ASSERT_NE(tray->aboutWindow(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&tray->aboutWindow()->window()));
    tray->aboutWindow()->window().close();
    tray->openAbout();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&tray->aboutWindow()->window()));
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "about after bootstrap"), 1);
    EXPECT_TRUE(services->forwarded.empty());

    TrayApplication withoutAbout(*viewModel, panelRequests, screens,
                             TrayApplication::Views{[this](AppViewModel&) { return made("panel"); },
                                                [this](AppViewModel&) { return made("settings"); },
                                                [this] { return made("help"); }, {}});
    withoutAbout.openAbout();
    EXPECT_EQ(withoutAbout.aboutWindow(), nullptr);
    EXPECT_EQ(services->forwarded, std::vector<std::string>{"openURL " + AppLinkDestination::about()});
}

}  // namespace
}  // namespace plumcrest
