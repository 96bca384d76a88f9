#include "app/PanelWindow.h"

#include "platform/fake/FakeScreens.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

// The fake describes the offscreen platform's primary screen, 800 by 800, so the placement is
// known and the panel lands on a real screen. On a screen this size the top margin caps every
// flipped panel at y = 800 − 560 − 18 = 222, which is Qt's y 18.
class PanelWindowTest : public ::testing::Test {
protected:
    PanelWindowTest()
    {
        screens->attached = {{{0, 0, 800, 800}, {0, 0, 800, 800}}};
        screens->mouse = {600, 300};
        auto* content = new QWidget();
        // As the panel's view is where windows are blended.
        content->setAttribute(Qt::WA_TranslucentBackground);
        field = new QLineEdit(content);
        controller = std::make_unique<PanelWindow>(content, screens);
    }

    void SetUp() override { ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800)); }

    QuickEventPanel& panel() { return controller->panel(); }

    std::shared_ptr<FakeScreens> screens = std::make_shared<FakeScreens>();
    QLineEdit* field = nullptr;
    std::unique_ptr<PanelWindow> controller;
};

// An ordinary window the user works in.
struct WorkWindow {
    WorkWindow()
    {
        window.resize(200, 100);
        window.show();
        window.activateWindow();
    }
    QWidget window;
};

TEST_F(PanelWindowTest, IsBuiltHiddenAsAFramelessFloatingToolWindow)
{
    EXPECT_FALSE(panel().isVisible());
    EXPECT_EQ(panel().size(), QSize(420, 560));
    EXPECT_EQ(panel().minimumSize(), panel().maximumSize());
    const Qt::WindowFlags flags = panel().windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(panel().testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(panel().testAttribute(Qt::WA_ShowWithoutActivating));
    // Opaque content, as where nothing blends windows, makes an opaque panel.
    QuickEventPanel opaque(new QWidget());
    EXPECT_FALSE(opaque.testAttribute(Qt::WA_TranslucentBackground));
}

// The offscreen platform activates every window it shows, so that the panel leaves the focus
// where it is is seen only under X11, in the end-to-end test; here it shows as not focusable.
TEST_F(PanelWindowTest, ShowsPlacedForThePointNotFocusable)
{
    // (400, 590): centred at x 190; below the point it would leave the screen, so it flips.
    controller->show(ScreenPoint{400, 590});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel()));
    EXPECT_EQ(panel().geometry(), QRect(190, 18, 420, 560));
    EXPECT_FALSE(panel().acceptsFocus());
}

TEST_F(PanelWindowTest, ShowingAgainMovesTheVisiblePanel)
{
    controller->show(ScreenPoint{400, 590});
    controller->show(ScreenPoint{100, 590});
    EXPECT_TRUE(controller->isVisible());
    EXPECT_EQ(panel().geometry(), QRect(18, 18, 420, 560));
}

TEST_F(PanelWindowTest, ShowsAtThePointerWithoutAPoint)
{
    controller->show(std::nullopt);
    // Pointer (600, 300): x = 390, held back by the right margin at 800 − 420 − 18 = 362.
    EXPECT_EQ(panel().geometry(), QRect(362, 18, 420, 560));
}

TEST_F(PanelWindowTest, CloseHidesAndIsHarmlessWhenHidden)
{
    controller->close();
    EXPECT_FALSE(controller->isVisible());
    controller->show(std::nullopt);
    controller->close();
    EXPECT_FALSE(controller->isVisible());
}

TEST_F(PanelWindowTest, TogglesUnderTheTrayIcon)
{
    // An item in a top panel: its bottom edge's middle is (312, 568).
    controller->toggleFromTrayIcon(ScreenRect{300, 568, 24, 32});
    EXPECT_TRUE(controller->isVisible());
    EXPECT_EQ(panel().geometry(), QRect(102, 18, 420, 560));
    controller->toggleFromTrayIcon(ScreenRect{300, 568, 24, 32});
    EXPECT_FALSE(controller->isVisible());
    controller->toggleFromTrayIcon(std::nullopt);
    EXPECT_EQ(panel().geometry(), QRect(362, 18, 420, 560));
}

TEST_F(PanelWindowTest, AClickMakesItFocusableAndLosingActivationHidesIt)
{
    WorkWindow work;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&work.window));
    controller->show(ScreenPoint{400, 590});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel()));

    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_TRUE(panel().acceptsFocus());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel()));

    work.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&work.window));
    EXPECT_FALSE(controller->isVisible());

    // The next showing is again not focusable, with the same content.
    controller->show(ScreenPoint{400, 590});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel()));
    EXPECT_FALSE(panel().acceptsFocus());
    EXPECT_EQ(field->window(), &panel());
}

TEST_F(PanelWindowTest, StaysWhenAnotherWindowIsActivatedBeforeAnyClick)
{
    controller->show(ScreenPoint{400, 590});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel()));
    WorkWindow work;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&work.window));
    EXPECT_TRUE(controller->isVisible());
}

// On Wayland the compositor places the panel: an ordinary fixed-size top-level that is active
// as it opens, each time, and hides once the user moves on.
TEST(FloatingPanelPlacedByCompositorTest, IsAFocusableFixedSizeTopLevelTheAppDoesNotMove)
{
    auto screens = std::make_shared<FakeScreens>();
    screens->attached = {{{0, 0, 800, 800}, {0, 0, 800, 800}}};
    PanelWindow controller(new QLineEdit(), screens, PanelWindowKind::byCompositor);
    QuickEventPanel& panel = controller.panel();
    const Qt::WindowFlags flags = panel.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    EXPECT_FALSE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(panel.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(panel.minimumSize(), QSize(420, 560));
    EXPECT_EQ(panel.maximumSize(), QSize(420, 560));

    const QPoint before = panel.pos();
    controller.show(ScreenPoint{400, 590});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    EXPECT_EQ(panel.pos(), before);
    EXPECT_TRUE(panel.acceptsFocus());

    WorkWindow work;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&work.window));
    EXPECT_FALSE(controller.isVisible());

    controller.toggleFromTrayIcon(ScreenRect{300, 568, 24, 32});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    EXPECT_TRUE(panel.acceptsFocus());
    EXPECT_EQ(panel.pos(), before);
}

}  // namespace
}  // namespace plumcrest
