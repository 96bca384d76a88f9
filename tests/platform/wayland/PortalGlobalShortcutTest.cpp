#include "platform/wayland/PortalGlobalShortcut.h"

#include "support/PrivateBus.h"
#include "support/RunTask.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace plumcrest::wayland {
namespace {

using testing::PrivateBus;
using testing::waitForCondition;
using testing::writeFile;

const QString kBackendName = QStringLiteral("org.freedesktop.impl.portal.desktop.plumcresttest");
const QString kDesktopName = QStringLiteral("plumcrest-test");
const QString kApplicationId = QStringLiteral("app.plumcrest.Plumcrest");

ShortcutKey letter(char name)
{
    return *ShortcutKey::fromRawValue(std::string(1, name));
}

// The desktop portal's real frontend with the test backend behind it, on a private bus.
class PortalGlobalShortcutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = std::make_unique<QTemporaryDir>();
        const QString root = s_folder->path();
        QDir(root).mkdir(QStringLiteral("portals"));
        QDir(root).mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(root + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(root + QStringLiteral("/portals/plumcrest-test.portal"),
                  "[portal]\nDBusName=" + kBackendName.toUtf8()
                      + "\nInterfaces=org.freedesktop.impl.portal.GlobalShortcuts;\nUseIn=" + kDesktopName.toUtf8()
                      + "\n");
        s_bus = std::make_unique<PrivateBus>(root, QStringLiteral("portal-test"));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), s_bus->address());
        environment.insert(QStringLiteral("XDG_DESKTOP_PORTAL_DIR"), root + QStringLiteral("/portals"));
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), kDesktopName);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
        environment.insert(QStringLiteral("HOME"), root);
        s_backend = std::make_unique<QProcess>();
        s_frontend = std::make_unique<QProcess>();
        for (auto* process : {s_backend.get(), s_frontend.get()}) {
            process->setProcessEnvironment(environment);
            process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        }
        s_backend->start(QStringLiteral(PLUMCREST_PORTAL_TEST_BACKEND), {kBackendName});
        ASSERT_TRUE(s_bus->hasService(kBackendName));
        s_frontend->start(QStringLiteral(PLUMCREST_PORTAL_FRONTEND), {});
        ASSERT_TRUE(s_bus->hasService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }

    static void TearDownTestSuite()
    {
        for (auto* process : {s_frontend.get(), s_backend.get()}) {
            process->terminate();
            process->waitForFinished();
        }
        s_frontend.reset();
        s_backend.reset();
        s_bus.reset();
        s_folder.reset();
    }

    void SetUp() override { control(QStringLiteral("SetRefuse"), false); }

    static QVariant control(const QString& method, const QVariant& argument)
    {
        QDBusInterface backend(kBackendName, QStringLiteral("/control"),
                               QStringLiteral("app.plumcrest.test.PortalControl"), s_bus->connection());
        const QDBusMessage reply = argument.isValid() ? backend.call(method, argument) : backend.call(method);
        EXPECT_NE(reply.type(), QDBusMessage::ErrorMessage) << reply.errorMessage().toStdString();
        return reply.arguments().value(0);
    }

    static inline std::unique_ptr<QTemporaryDir> s_folder;
    static inline std::unique_ptr<PrivateBus> s_bus;
    static inline std::unique_ptr<QProcess> s_backend;
    static inline std::unique_ptr<QProcess> s_frontend;
};

TEST_F(PortalGlobalShortcutTest, BindsTheTriggerAndEveryActivationReachesThePressHandler)
{
    PortalGlobalShortcut shortcut(s_bus->connection(), kApplicationId);
    int presses = 0;
    shortcut.setPressHandler([&presses] { ++presses; });

    ASSERT_TRUE(plumcrest::testing::runTask(shortcut.bind(letter('e'))));
    EXPECT_EQ(control(QStringLiteral("LastTrigger"), {}).toString(), QStringLiteral("LOGO+SHIFT+e"));

    control(QStringLiteral("Activate"), QStringLiteral("capture"));
    control(QStringLiteral("Activate"), QStringLiteral("something-else"));
    control(QStringLiteral("Activate"), QStringLiteral("capture"));
    EXPECT_TRUE(waitForCondition([&presses] { return presses == 2; }));

    // A new letter binds in a session of its own; activations reach the handler from there.
    ASSERT_TRUE(plumcrest::testing::runTask(shortcut.bind(letter('k'))));
    EXPECT_EQ(control(QStringLiteral("LastTrigger"), {}).toString(), QStringLiteral("LOGO+SHIFT+k"));
    control(QStringLiteral("Activate"), QStringLiteral("capture"));
    EXPECT_TRUE(waitForCondition([&presses] { return presses == 3; }));

    // Once released, the session is gone and a press no longer counts.
    shortcut.release();
    control(QStringLiteral("Activate"), QStringLiteral("capture"));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(presses, 3);
}

TEST_F(PortalGlobalShortcutTest, ARefusalInTheDesktopsDialogIsReportedAsNotBound)
{
    control(QStringLiteral("SetRefuse"), true);
    PortalGlobalShortcut shortcut(s_bus->connection(), kApplicationId);
    EXPECT_FALSE(plumcrest::testing::runTask(shortcut.bind(letter('e'))));

    control(QStringLiteral("SetRefuse"), false);
    EXPECT_TRUE(plumcrest::testing::runTask(shortcut.bind(letter('e'))));
}

// As the app grabs: the answer comes later, for the last grab only.
TEST_F(PortalGlobalShortcutTest, AGrabIsAnsweredThroughTheOutcomeHandler)
{
    PortalGlobalShortcut shortcut(s_bus->connection(), kApplicationId);
    std::vector<bool> outcomes;
    shortcut.setOutcomeHandler([&outcomes](bool grabbed) { outcomes.push_back(grabbed); });
    EXPECT_EQ(shortcut.binding(), GlobalShortcut::Binding::desktopPortal);

    EXPECT_TRUE(shortcut.grab(letter('e')));
    EXPECT_TRUE(shortcut.grab(letter('k')));
    ASSERT_TRUE(waitForCondition([&outcomes] { return !outcomes.empty(); }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(control(QStringLiteral("LastTrigger"), {}).toString(), QStringLiteral("LOGO+SHIFT+k"));

    control(QStringLiteral("SetRefuse"), true);
    EXPECT_TRUE(shortcut.grab(letter('j')));
    ASSERT_TRUE(waitForCondition([&outcomes] { return outcomes.size() == 2; }));
    EXPECT_FALSE(outcomes.back());
}

TEST(PortalGlobalShortcutWithoutPortalTest, ABusWithoutThePortalIsReportedAsNotBound)
{
    QTemporaryDir folder;
    PrivateBus bus(folder.path(), QStringLiteral("no-portal-test"));
    PortalGlobalShortcut shortcut(bus.connection(), kApplicationId);
    EXPECT_FALSE(plumcrest::testing::runTask(shortcut.bind(letter('e'))));
}

}  // namespace
}  // namespace plumcrest::wayland
