#include "app/DesktopColorScheme.h"

#include "support/PrivateBus.h"
#include "views/ContentView.h"
#include "views/StyledLabel.h"
#include "views/ViewColors.h"
#include "views/ViewModelFixture.h"
#include "views/ViewTesting.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace plumcrest {
namespace {

using testing::PrivateBus;
using testing::waitForCondition;
using views::ViewColors::Scheme;

const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");

// The Settings portal as far as the colour scheme goes. It answers on a thread of its own, so the
// app's blocking read at start gets its answer.
class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    std::atomic<uint> scheme = 0;

public slots:
    // As the portal answers: the value in a variant, in a variant.
    QDBusVariant Read(const QString& group, const QString& key)
    {
        if (group == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme")) {
            return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme.load())));
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QString())));
    }
};

class DesktopColorSchemeTest : public testing::ViewModelFixture {
protected:
    void SetUp() override
    {
        ViewModelFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        bus = std::make_unique<PrivateBus>(folder.path(), QStringLiteral("app-side"));
        ASSERT_FALSE(bus->address().isEmpty());
        portalBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(bus->address(), QStringLiteral("portal-side")));
        portal.moveToThread(&portalThread);
        portalThread.start();
        ASSERT_TRUE(portalBus->registerObject(kPortalPath, &portal, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(portalBus->registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }

    void TearDown() override
    {
        QApplication::setPalette(desktopPalette);
        portalBus->unregisterObject(kPortalPath);
        portalBus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal-side"));
        portalThread.quit();
        portalThread.wait();
    }

    void announce(const QString& key, uint value)
    {
        QDBusMessage change = QDBusMessage::createSignal(kPortalPath, kSettings, QStringLiteral("SettingChanged"));
        change << QStringLiteral("org.freedesktop.appearance") << key << QVariant::fromValue(QDBusVariant(value));
        ASSERT_TRUE(portalBus->send(change));
    }

    // The colour the panel's title is drawn in.
    QColor titleColour(const views::ContentView& view) const
    {
        for (const auto* label : view.findChildren<views::StyledLabel*>()) {
            if (label->text() == QLatin1String("Plumcrest")) {
                return label->palette().color(QPalette::WindowText);
            }
        }
        return {};
    }

    QTemporaryDir folder;
    std::unique_ptr<PrivateBus> bus;
    std::unique_ptr<QDBusConnection> portalBus;
    FakeSettingsPortal portal;
    QThread portalThread;
    // The offscreen platform's palette, which is light.
    const QPalette desktopPalette = QApplication::palette();
};

TEST_F(DesktopColorSchemeTest, FollowsThePortalFromTheStartAndAtEachChange)
{
    ASSERT_EQ(views::ViewColors::scheme(), Scheme::light);
    portal.scheme = 1;
    PortalColorScheme portalScheme(bus->connection());
    QSignalSpy changes(&portalScheme, &PortalColorScheme::preferenceChanged);
    DesktopColorScheme colorScheme(portalScheme);
    EXPECT_EQ(views::ViewColors::scheme(), Scheme::dark);

    views::ContentView view(*viewModel, panelRequests);
    view.show();
    testing::settle();
    const QColor darkTitle = titleColour(view);
    EXPECT_EQ(darkTitle, views::ViewColors::paletteFor(Scheme::dark).color(QPalette::WindowText));

    // Light, as the desktop's own palette already is: that palette again, and the open panel with it.
    announce(QStringLiteral("color-scheme"), 2);
    ASSERT_TRUE(waitForCondition([&] { return changes.count() == 1; }));
    EXPECT_EQ(QApplication::palette(), desktopPalette);
    testing::settle();
    EXPECT_EQ(titleColour(view), desktopPalette.color(QPalette::WindowText));
    EXPECT_NE(titleColour(view), darkTitle);

    // Another appearance setting changes nothing; no preference leaves the desktop's palette.
    announce(QStringLiteral("accent-color"), 1);
    announce(QStringLiteral("color-scheme"), 0);
    ASSERT_TRUE(waitForCondition([&] { return changes.count() == 2; }));
    EXPECT_EQ(portalScheme.preference(), std::nullopt);
    EXPECT_EQ(QApplication::palette(), desktopPalette);

    announce(QStringLiteral("color-scheme"), 1);
    ASSERT_TRUE(waitForCondition([&] { return changes.count() == 3; }));
    testing::settle();
    EXPECT_EQ(titleColour(view), darkTitle);

    announce(QStringLiteral("color-scheme"), 0);
    ASSERT_TRUE(waitForCondition([&] { return changes.count() == 4; }));
    EXPECT_EQ(QApplication::palette(), desktopPalette);
}

}  // namespace
}  // namespace plumcrest

#include "DesktopColorSchemeTest.moc"
