// Renders each view offscreen into PNG files in the build folder, for a person to look at. The
// checks only make sure a picture was written and is not blank.

#include "model/CalendarEventDetails.h"
#include "platform/fake/FakeMainBundle.h"
#include "views/HelpView.h"
#include "views/SettingsView.h"
#include "ViewModelFixture.h"
#include "ViewTesting.h"

#include <QDir>
#include <QImage>
#include <QPainter>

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
    FakeMainBundle bundle;
    views::HelpView view(diagnostics, bundle);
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

class Screenshots : public testing::ViewModelFixture {};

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
