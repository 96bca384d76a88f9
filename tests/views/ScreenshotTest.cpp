// Renders each view offscreen into PNG files in the build folder, for a person to look at. The
// checks only make sure a picture was written and is not blank.

#include "model/CalendarEventDetails.h"
#include "platform/fake/FakeAppIdentity.h"
#include "model/AppError.h"
#include "views/ContentView.h"
#include "views/HelpView.h"
#include "views/SettingsView.h"
#include "ViewModelFixture.h"
#include "ViewTesting.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

using testing::settle;

class StaticHelpServices : public HelpDiagnosticsServices {
public:
    bool accessibilityPermissionEnabled() const override { return false; }
    void promptForAccessibilityPermission() override {}
    std::string calendarPermissionStatusText() const override { return "Not requested"; }
    QCoro::Task<bool> requestCalendarPermissionIfNeeded() override { co_return true; }
    void openAccessibilitySettings() override {}
    void openCalendarSettings() override {}
    std::optional<std::string> targetCalendarName() const override { return "Personal"; }
    std::string calendarFilePath() const override { return "/home/ana/.local/share/plumcrest/calendar.ics"; }
};

// Renders the widget at its current size, keeping transparency outside what it paints.
QImage render(QWidget& widget)
{
    QImage image(widget.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void save(const QImage& image, const QString& name)
{
    QDir().mkpath(PLUMCREST_SCREENSHOT_DIR);
    const QString path = QStringLiteral(PLUMCREST_SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
    ASSERT_TRUE(image.save(path)) << path.toStdString();
    bool painted = false;
    for (int y = 0; y < image.height() && !painted; y += 7) {
        for (int x = 0; x < image.width() && !painted; x += 7) {
            painted = qAlpha(image.pixel(x, y)) != 0;
        }
    }
    EXPECT_TRUE(painted) << name.toStdString();
}

TEST(HelpScreenshots, Help)
{
    HelpDiagnosticsModel diagnostics(std::make_shared<StaticHelpServices>());
    FakeAppIdentity identity;
    views::HelpView view(diagnostics, identity);
    view.resize(440, 320);
    view.show();
    settle();
    save(render(view), "help");

    view.setShowDebugStatus(true);
    diagnostics.promptAccessibilityPermission();
    view.resize(440, 980);
    settle();
    save(render(view), "help-expanded");
}

class Screenshots : public testing::ViewModelFixture {
protected:
    // The panel as it shows over a desktop: the card's rounded corners over a backdrop.
    void savePanel(views::ContentView& view, const QString& name)
    {
        settle();
        const QImage panel = render(view);
        save(panel, name);
        QImage composed(panel.size(), QImage::Format_ARGB32_Premultiplied);
        composed.setDevicePixelRatio(2);
        composed.fill(QColor(0x4a, 0x55, 0x68));
        QPainter painter(&composed);
        painter.drawImage(QPoint(), panel);
        painter.end();
        save(composed, name + QStringLiteral("-on-desktop"));
    }
};

TEST_F(Screenshots, Panel)
{
    settings->setShortcutKey(ShortcutKey::fromRawValue("k").value());
    views::ContentView view(*viewModel, panelRequests);
    view.show();
    savePanel(view, "panel-welcome");

    viewModel->phase = ParserPhase::capturing;
    viewModel->isLoading = true;
    savePanel(view, "panel-loading");

    viewModel->phase = ParserPhase::ready;
    viewModel->isLoading = false;
    viewModel->eventDetails = CalendarEventDetails{"Lunch with Ana", "Bring the contract draft.", "Cafe Rosa, Main St 4",
                                                   "2025-03-14", "", "12:30", "13:30", "Europe/Berlin"};
    viewModel->calendarLinks = testing::FakeViewModelServices::fourDestinations(viewModel->eventDetails);
    viewModel->userMessage = "Converted with the offline engine.";
    savePanel(view, "panel-ready");
    auto* scrollBar = view.findChild<QScrollArea*>()->verticalScrollBar();
    scrollBar->setValue(scrollBar->maximum());
    savePanel(view, "panel-ready-scrolled");
    scrollBar->setValue(0);

    viewModel->phase = ParserPhase::failed;
    viewModel->errorMessage = AppError::missingSelection().errorDescription();
    viewModel->showAccessibilitySettingsAction = true;
    viewModel->showCalendarSettingsAction = true;
    viewModel->userMessage = "";
    savePanel(view, "panel-failed");
}

TEST_F(Screenshots, Settings)
{
    views::SettingsView view(*viewModel);
    view.resize(420, 280);
    view.show();
    settle();
    save(render(view), "settings");

    loginItems->failure = "refused";
    settings->setLaunchAtLogin(true);
    viewModel->updateShortcutKey(ShortcutKey::fromRawValue("k").value());
    settle();
    save(render(view), "settings-refused");
}

}  // namespace
}  // namespace plumcrest
