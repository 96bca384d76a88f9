// The panel and the windows on short screens: at logical heights of 540 (1920×1080 at scale 2,
// less a tray bar) and 400 px the panel keeps every destination button in view while its form
// scrolls, and Settings, Help and About lie inside the screen; in the light and the dark scheme
// and in German. The pictures go to the build folder for a person to look at.

#include "app/AppWindow.h"
#include "app/PanelWindow.h"

#include "platform/fake/FakeAppIdentity.h"
#include "views/AboutView.h"
#include "views/CompactCalendarButton.h"
#include "views/ContentView.h"
#include "views/HelpDiagnosticsModel.h"
#include "views/HelpView.h"
#include "views/SettingsView.h"
#include "views/ViewColors.h"
#include "views/DesktopLook.h"
#include "views/StaticHelpServices.h"
#include "views/ViewModelFixture.h"
#include "views/ViewTesting.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace plumcrest {
namespace {

using testing::settle;
using views::ViewColors::Scheme;

struct Look {
    const char* suffix;
    Scheme scheme;
    const char* language;  // empty: English
};

constexpr Look kLooks[] = {{"light", Scheme::light, ""}, {"dark", Scheme::dark, ""}, {"de", Scheme::light, "de"}};
// Logical screen heights: 1080 at scale 2, and 800 at scale 2.
constexpr int kScreenHeights[] = {540, 400};
constexpr int kScreenWidth = 960;
constexpr int kTrayBarHeight = 32;

void save(QWidget& window, const QString& name)
{
    QDir().mkpath(PLUMCREST_SCREENSHOT_DIR);
    const QString path = QStringLiteral(PLUMCREST_SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
    EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
}

class ScreenFit : public testing::ViewModelFixture, public ::testing::WithParamInterface<std::tuple<Look, int>> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_look.apply(look().scheme, look().language));
        ViewModelFixture::SetUp();
    }

    void TearDown() override { m_look.restore(); }

    const Look& look() const { return std::get<0>(GetParam()); }
    int screenHeight() const { return std::get<1>(GetParam()); }
    QString picture(const char* name) const
    {
        return QStringLiteral("%1-%2px-%3")
            .arg(QLatin1String(name))
            .arg(screenHeight())
            .arg(QLatin1String(look().suffix));
    }
    // The screen's available area in Qt's coordinates: the tray bar at the bottom.
    QRect available() const { return {0, 0, kScreenWidth, screenHeight() - kTrayBarHeight}; }

    // The window, its frame included, lies inside the available area, and its content kept its
    // height: what does not fit scrolls.
    void expectInsideTheScreen(AppWindow& window, QSize contentSize, const char* name)
    {
        window.fitInto(available());
        window.show();
        settle();
        window.fitInto(available());
        settle();
        const QWidget& frame = window.window();
        EXPECT_LE(frame.frameGeometry().height(), available().height()) << name;
        EXPECT_LE(frame.frameGeometry().width(), available().width()) << name;
        const auto* scroll = frame.findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr) << name;
        EXPECT_GE(scroll->widget()->height(), contentSize.height()) << name;
        save(window.window(), picture(name));
    }

private:
    testing::DesktopLook m_look;
};

TEST_P(ScreenFit, ThePanelKeepsEveryDestinationInView)
{
    screens->attached = {{{0, 0, kScreenWidth, static_cast<double>(screenHeight())},
                          {0, kTrayBarHeight, kScreenWidth, static_cast<double>(screenHeight() - kTrayBarHeight)}}};
    viewModel->phase = ParserPhase::ready;
    viewModel->eventDetails = CalendarEventDetails{"Lunch with Ana", "Bring the contract draft.", "Cafe Rosa, Main St 4",
                                                   "2025-03-14", "", "12:30", "13:30", "Europe/Berlin"};
    viewModel->calendarLinks = testing::FakeViewModelServices::fourDestinations(viewModel->eventDetails);
    viewModel->userMessage = "This date is in the past.";
    PanelWindow window(new views::ContentView(*viewModel, panelRequests), screens);
    // Opened from the tray icon in the bottom right corner.
    window.show(ScreenPoint{kScreenWidth - 40, kTrayBarHeight});
    settle();

    QWidget& panel = window.panel();
    EXPECT_LE(panel.height(), screenHeight() - kTrayBarHeight - 2 * 18);
    const auto buttons = panel.findChildren<views::CompactCalendarButton*>();
    ASSERT_EQ(buttons.size(), 4u);
    for (const auto* button : buttons) {
        SCOPED_TRACE(button->accessibleName().toStdString());
        EXPECT_TRUE(button->isVisibleTo(&panel));
        const QRect inPanel(button->mapTo(&panel, QPoint(0, 0)), button->size());
        EXPECT_TRUE(panel.rect().contains(inPanel)) << "at " << inPanel.y() << " of " << panel.height();
        EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect()) << "partly covered or cut";
    }
    save(panel, picture("panel"));
}

TEST_P(ScreenFit, SettingsHelpAndAboutLieInsideTheScreen)
{
    SettingsWindow settingsWindow(new views::SettingsView(*viewModel));
    expectInsideTheScreen(settingsWindow, SettingsWindow::contentSize, "settings");

    HelpDiagnosticsModel diagnostics(std::make_shared<testing::StaticHelpServices>());
    FakeAppIdentity identity;
    HelpWindow helpWindow(new views::HelpView(diagnostics, *settings, identity));
    expectInsideTheScreen(helpWindow, HelpWindow::contentSize, "help");

    AboutWindow aboutWindow(
        new views::AboutView({QStringLiteral("1.2.3"), QStringLiteral("https://plumcrest.example"), {}}, {}));
    expectInsideTheScreen(aboutWindow, AboutWindow::contentSize, "about");
}

std::string lookAndHeight(const ::testing::TestParamInfo<std::tuple<Look, int>>& param)
{
    return std::string(std::get<0>(param.param).suffix) + "_" + std::to_string(std::get<1>(param.param));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFit,
                         ::testing::Combine(::testing::ValuesIn(kLooks), ::testing::ValuesIn(kScreenHeights)),
                         lookAndHeight);

}  // namespace
}  // namespace plumcrest
