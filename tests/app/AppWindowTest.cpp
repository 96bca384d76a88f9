#include "app/AppWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<AppWindow>(QWidget*)> make;
    QString title;
    QSize contentSize;
};

void PrintTo(const WindowCase& windowCase, std::ostream* out)
{
    *out << windowCase.name;
}

class AppWindowTest : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override
    {
        content = new QLabel(QStringLiteral("content"));
        controller = GetParam().make(content);
    }

    QWidget& window() { return controller->window(); }

    QPointer<QLabel> content;
    std::unique_ptr<AppWindow> controller;
};

TEST_P(AppWindowTest, IsBuiltHiddenTitledFixedAndCentred)
{
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(window().windowTitle(), GetParam().title);
    EXPECT_EQ(window().size(), GetParam().contentSize);
    EXPECT_EQ(window().minimumSize(), GetParam().contentSize);
    EXPECT_EQ(window().maximumSize(), GetParam().contentSize);
    const Qt::WindowFlags flags = window().windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window().geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    EXPECT_EQ(content->window(), &window());
}

TEST_P(AppWindowTest, ShowBringsItToTheFrontActive)
{
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    controller->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    EXPECT_TRUE(window().isVisible());

    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    controller->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
}

TEST_P(AppWindowTest, ClosingHidesTheSameWindowWhichReturnsWhereItWas)
{
    controller->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    window().move(40, 30);
    const QPoint moved = window().pos();

    EXPECT_TRUE(window().close());
    EXPECT_FALSE(window().isVisible());
    ASSERT_FALSE(content.isNull());

    controller->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    EXPECT_EQ(window().pos(), moved);
    EXPECT_EQ(content->window(), &window());
}

TEST_P(AppWindowTest, ShowRestoresAMinimizedWindow)
{
    controller->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    window().showMinimized();
    controller->show();
    EXPECT_FALSE(window().isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, AppWindowTest,
    ::testing::Values(WindowCase{"Settings",
                                 [](QWidget* content) -> std::unique_ptr<AppWindow> {
                                     return std::make_unique<SettingsWindow>(content);
                                 },
                                 QStringLiteral("Settings"), QSize(420, 480)},
                      WindowCase{"Help",
                                 [](QWidget* content) -> std::unique_ptr<AppWindow> {
                                     return std::make_unique<HelpWindow>(content);
                                 },
                                 QStringLiteral("Help"), QSize(440, 320)}),
    [](const ::testing::TestParamInfo<WindowCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace plumcrest
