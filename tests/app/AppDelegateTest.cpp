#include "app/AppDelegate.h"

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
class AppDelegateTest : public testing::ViewModelFixture {
protected:
    void SetUp() override
    {
        screens->attached = {{{0, 0, 800, 800}, {0, 0, 800, 800}}};
        screens->mouse = {600, 300};
        ViewModelFixture::SetUp();
        delegate = std::make_unique<AppDelegate>(
            *viewModel, panelRequests, screens,
            AppDelegate::Views{[this](AppViewModel&) { return made("panel"); },
                               [this](AppViewModel&) { return made("settings"); }, [this] { return made("help"); },
                               [this](AppViewModel&) { return made("about"); }});
    }

    QWidget* made(const std::string& view)
    {
        steps.push_back(view + (hotKeys.registered.empty() ? "" : " after bootstrap"));
        return new QLabel(QString::fromStdString(view));
    }


    QRect panelGeometry() const { return delegate->panelController()->panel().geometry(); }

    std::vector<std::string> steps;
    std::unique_ptr<AppDelegate> delegate;
};

TEST_F(AppDelegateTest, HoldsNothingBeforeLaunchingHasFinished)
{
    EXPECT_EQ(delegate->panelController(), nullptr);
    EXPECT_EQ(delegate->statusItemController(), nullptr);
    EXPECT_EQ(delegate->settingsWindowController(), nullptr);
    EXPECT_EQ(delegate->helpWindowController(), nullptr);
    panelRequests.requestShow(FloatingPanelRequest{{400, 590}});
    panelRequests.requestClose();
    delegate->openSettings();
    delegate->openHelp();
    EXPECT_TRUE(steps.empty());
}

TEST_F(AppDelegateTest, LaunchesInOrderWithNothingOnScreenButTheTrayItemOrWithoutATrayTheSettings)
{
    delegate->applicationDidFinishLaunching();
    EXPECT_EQ(steps, (std::vector<std::string>{"panel after bootstrap", "settings after bootstrap",
                                               "help after bootstrap"}));
    ASSERT_NE(delegate->statusItemController(), nullptr);
    EXPECT_TRUE(delegate->statusItemController()->statusItem().isVisible());
    EXPECT_FALSE(delegate->panelController()->isVisible());
    EXPECT_EQ(delegate->settingsWindowController()->window().isVisible(), !QSystemTrayIcon::isSystemTrayAvailable());
    EXPECT_FALSE(delegate->helpWindowController()->window().isVisible());
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

TEST_F(AppDelegateTest, WhereTheDesktopShowsNoTrayItSaysOnceHowToReachTheAppAndShowsTheSettings)
{
    // The offscreen platform has no tray.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    std::ostringstream said;
    std::streambuf* const earlier = std::cerr.rdbuf(said.rdbuf());
    delegate->applicationDidFinishLaunching();
    EXPECT_TRUE(delegate->settingsWindowController()->window().isVisible());
    panelRequests.requestShow(FloatingPanelRequest{});
    delegate->openSettings();
    std::cerr.rdbuf(earlier);

    const std::string text = said.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("Super+Shift+E"), std::string::npos) << text;
    EXPECT_NE(text.find("plumcrest settings"), std::string::npos) << text;
    EXPECT_NE(text.find("plumcrest help-window"), std::string::npos) << text;
    EXPECT_FALSE(viewModel->trayIconShown);
    EXPECT_TRUE(delegate->settingsWindowController()->window().isVisible());
}

TEST_F(AppDelegateTest, AShowRequestPlacesThePanelForItsPoint)
{
    delegate->applicationDidFinishLaunching();
    panelRequests.requestShow(FloatingPanelRequest{{400, 590}});
    EXPECT_TRUE(delegate->panelController()->isVisible());
    EXPECT_EQ(panelGeometry(), QRect(190, 18, 420, 560));

    // Again while visible: it moves.
    panelRequests.requestShow(FloatingPanelRequest{{100, 590}});
    EXPECT_EQ(panelGeometry(), QRect(18, 18, 420, 560));
}

TEST_F(AppDelegateTest, AShowRequestWithoutAPointUsesThePointer)
{
    delegate->applicationDidFinishLaunching();
    delegate->showPanel(std::nullopt);
    EXPECT_TRUE(delegate->panelController()->isVisible());
    EXPECT_EQ(panelGeometry(), QRect(362, 18, 420, 560));
}

TEST_F(AppDelegateTest, ACloseRequestHidesThePanelAndIsHarmlessWhenHidden)
{
    delegate->applicationDidFinishLaunching();
    panelRequests.requestClose();
    EXPECT_FALSE(delegate->panelController()->isVisible());
    delegate->showPanel(std::nullopt);
    panelRequests.requestClose();
    EXPECT_FALSE(delegate->panelController()->isVisible());
}

TEST_F(AppDelegateTest, RequestsToAnotherPanelAreIgnored)
{
    delegate->applicationDidFinishLaunching();
    PanelRequests another;
    another.requestShow(FloatingPanelRequest{});
    EXPECT_FALSE(delegate->panelController()->isVisible());
}

TEST_F(AppDelegateTest, TheShortcutOpensThePanelAtThePointer)
{
    delegate->applicationDidFinishLaunching();
    ASSERT_EQ(hotKeys.registered.size(), 1U);
    screens->mouse = {400, 590};
    hotKeys.press();
    EXPECT_TRUE(QTest::qWaitFor([&] { return delegate->panelController()->isVisible(); }, 5000));
    EXPECT_EQ(panelGeometry(), QRect(190, 18, 420, 560));
}

TEST_F(AppDelegateTest, RequestsFromOtherStartsOpenTheWindows)
{
    delegate->applicationDidFinishLaunching();
    delegate->openSettings();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&delegate->settingsWindowController()->window()));
    delegate->openHelp();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&delegate->helpWindowController()->window()));
}

TEST_F(AppDelegateTest, AboutOpensOneAboutWindowAndWithoutAnAboutViewTheWebSite)
{
    delegate->applicationDidFinishLaunching();
    delegate->openAbout();
    ASSERT_NE(delegate->aboutWindowController(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&delegate->aboutWindowController()->window()));
    delegate->aboutWindowController()->window().close();
    delegate->openAbout();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&delegate->aboutWindowController()->window()));
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "about after bootstrap"), 1);
    EXPECT_TRUE(services->forwarded.empty());

    AppDelegate withoutAbout(*viewModel, panelRequests, screens,
                             AppDelegate::Views{[this](AppViewModel&) { return made("panel"); },
                                                [this](AppViewModel&) { return made("settings"); },
                                                [this] { return made("help"); }, {}});
    withoutAbout.openAbout();
    EXPECT_EQ(withoutAbout.aboutWindowController(), nullptr);
    EXPECT_EQ(services->forwarded, std::vector<std::string>{"openURL " + AppLinkDestination::about()});
}

}  // namespace
}  // namespace plumcrest
