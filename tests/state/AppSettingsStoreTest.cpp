#include "state/AppSettingsStore.h"

#include "FakeDesktopShortcut.h"
#include "model/AppPreferences.h"
#include "platform/fake/FakeAutostart.h"
#include "platform/fake/FakePreferenceStore.h"
#include "platform/linux/XdgAutostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

using testing::FakeDesktopShortcut;
using Call = FakeAutostart::Call;

class AppSettingsStoreTest : public ::testing::Test {
protected:
    std::shared_ptr<FakePreferenceStore> defaults = std::make_shared<FakePreferenceStore>();
    std::shared_ptr<FakeAutostart> autostart = std::make_shared<FakeAutostart>();
    FakeDesktopShortcut shortcut;
    std::vector<std::string> announced;

    std::unique_ptr<AppSettingsStore> makeStore()
    {
        auto store = std::make_unique<AppSettingsStore>(AppSettingsStore::Collaborators{defaults, autostart, shortcut.registrar()});
        QObject::connect(store.get(), &ObservableObject::aboutToChange,
                         [this](const char* property) { announced.push_back(property); });
        return store;
    }
};

TEST_F(AppSettingsStoreTest, AnEmptyStoreGivesTheDefaults)
{
    const auto store = makeStore();
    EXPECT_EQ(store->shortcutKey().value(), ShortcutKey::defaultKey());
    EXPECT_FALSE(store->launchAtLogin());
    EXPECT_FALSE(store->launchAtLoginError()->has_value());
    EXPECT_FALSE(store->shortcutUnavailable());
    EXPECT_EQ(store->shortcutDisplayText(), "Super+Shift+E");
    EXPECT_EQ(defaults->writeCount(), 0);
    EXPECT_TRUE(autostart->calls.empty());
}

TEST_F(AppSettingsStoreTest, OnlyAStoredLowerCaseLetterIsTaken)
{
    const struct {
        const char* stored;
        const char* expected;
    } cases[] = {{"k", "k"}, {"K", "e"}, {"ee", "e"}, {"", "e"}, {"é", "e"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        defaults->setString(AppPreferences::shortcutKey, c.stored);
        EXPECT_EQ(makeStore()->shortcutKey()->rawValue(), c.expected);
        EXPECT_EQ(defaults->string(AppPreferences::shortcutKey), c.stored) << "a foreign value stays stored";
    }
}

TEST_F(AppSettingsStoreTest, TheStoredLaunchChoiceIsShownWithoutAskingTheSystem)
{
    defaults->setBoolean(AppPreferences::launchAtLogin, true);
    EXPECT_TRUE(makeStore()->launchAtLogin());
    EXPECT_TRUE(autostart->calls.empty());
}

TEST_F(AppSettingsStoreTest, ChoosingALetterStoresItsRawText)
{
    const auto store = makeStore();
    store->setShortcutKey(*ShortcutKey::fromRawValue("z"));
    EXPECT_EQ(store->shortcutKey()->rawValue(), "z");
    EXPECT_EQ(defaults->string(AppPreferences::shortcutKey), "z");
    EXPECT_EQ(store->shortcutDisplayText(), "Super+Shift+Z");
    EXPECT_EQ(announced, std::vector<std::string>{"shortcutKey"});
}

TEST_F(AppSettingsStoreTest, ARefusedChangeWithNothingStoredKeepsLaunchOffAndStoresNothing)
{
    autostart->failure = "Permission denied";
    const auto store = makeStore();
    store->setLaunchAtLogin(true);
    EXPECT_EQ(autostart->calls, std::vector<Call>{Call::enable});
    EXPECT_FALSE(store->launchAtLogin());
    EXPECT_EQ(store->launchAtLoginError().value(), "Starting at login could not be changed: Permission denied");
    EXPECT_FALSE(defaults->contains(AppPreferences::launchAtLogin));
    EXPECT_EQ(announced, (std::vector<std::string>{"launchAtLoginError", "launchAtLogin", "launchAtLoginError"}));
}

TEST_F(AppSettingsStoreTest, ARefusedRemovalKeepsTheLastAppliedChoice)
{
    defaults->setBoolean(AppPreferences::launchAtLogin, true);
    autostart->failure = "Read-only file system";
    const auto store = makeStore();
    store->setLaunchAtLogin(false);
    EXPECT_EQ(autostart->calls, std::vector<Call>{Call::disable});
    EXPECT_TRUE(store->launchAtLogin());
    EXPECT_TRUE(defaults->boolean(AppPreferences::launchAtLogin));
    EXPECT_TRUE(store->launchAtLoginError()->has_value());
}

TEST_F(AppSettingsStoreTest, ASuccessAfterAFailureClearsTheErrorAndStoresTheChoice)
{
    autostart->failure = "Permission denied";
    const auto store = makeStore();
    store->setLaunchAtLogin(true);
    ASSERT_TRUE(store->launchAtLoginError()->has_value());

    autostart->failure.reset();
    store->setLaunchAtLogin(true);
    EXPECT_FALSE(store->launchAtLoginError()->has_value());
    EXPECT_TRUE(store->launchAtLogin());
    EXPECT_TRUE(defaults->boolean(AppPreferences::launchAtLogin));

    // The same value again still asks the system.
    store->setLaunchAtLogin(true);
    store->setLaunchAtLogin(false);
    EXPECT_EQ(autostart->calls,
              (std::vector<Call>{Call::enable, Call::enable, Call::enable, Call::disable}));
    EXPECT_FALSE(store->launchAtLogin());
    EXPECT_TRUE(defaults->contains(AppPreferences::launchAtLogin));
    EXPECT_FALSE(defaults->boolean(AppPreferences::launchAtLogin));
}

TEST_F(AppSettingsStoreTest, ShortcutUnavailableMirrorsTheShortcutRefusal)
{
    shortcut.setRefused(true);
    const auto store = makeStore();
    EXPECT_TRUE(store->shortcutUnavailable());
    shortcut.setRefused(false);
    EXPECT_FALSE(store->shortcutUnavailable());
    EXPECT_EQ(announced, std::vector<std::string>{"shortcutUnavailable"});
}

class XdgAutostartTest : public ::testing::Test {
protected:
    QTemporaryDir configHome;
    QByteArray savedConfigHome = qgetenv("XDG_CONFIG_HOME");

    void SetUp() override
    {
        ASSERT_TRUE(configHome.isValid());
        qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    }
    void TearDown() override
    {
        if (savedConfigHome.isNull()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", savedConfigHome);
        }
    }
    QString entry() const { return configHome.path() + "/autostart/app.plumcrest.Plumcrest.desktop"; }
    QString legacyEntry() const { return configHome.path() + "/autostart/plumcrest.desktop"; }
    static void write(const QString& path, const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(XdgAutostartTest, LaunchAtLoginWritesTheEntryAndRemovalDeletesIt)
{
    auto defaults = std::make_shared<FakePreferenceStore>();
    AppSettingsStore store({defaults, std::make_shared<XdgAutostart>("/opt/plumcrest/bin/plumcrest"), nullptr});
    ASSERT_EQ(XdgAutostart::entryPath(), entry());

    store.setLaunchAtLogin(true);
    EXPECT_FALSE(store.launchAtLoginError()->has_value());
    EXPECT_TRUE(store.launchAtLogin());
    QFile file(entry());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/plumcrest/bin/plumcrest\"\n"));

    store.setLaunchAtLogin(false);
    EXPECT_FALSE(store.launchAtLoginError()->has_value());
    EXPECT_FALSE(QFile::exists(entry()));
    // Removing an entry that is already gone succeeds.
    store.setLaunchAtLogin(false);
    EXPECT_FALSE(store.launchAtLoginError()->has_value());
    EXPECT_FALSE(defaults->boolean(AppPreferences::launchAtLogin));
}

TEST_F(XdgAutostartTest, AnEntryThatCannotBeWrittenIsARefusedChange)
{
    // A file where the autostart folder should be: no user, root included, can write the entry.
    QFile blocker(configHome.path() + "/autostart");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    auto defaults = std::make_shared<FakePreferenceStore>();
    AppSettingsStore store({defaults, std::make_shared<XdgAutostart>("/opt/plumcrest/bin/plumcrest"), nullptr});
    store.setLaunchAtLogin(true);
    EXPECT_EQ(store.launchAtLoginError().value(),
              "Starting at login could not be changed: The autostart folder could not be created: " +
                  QFileInfo(blocker).absoluteFilePath().toStdString());
    EXPECT_FALSE(store.launchAtLogin());
    EXPECT_FALSE(defaults->contains(AppPreferences::launchAtLogin));

    EXPECT_TRUE(XdgAutostart("relative/plumcrest").enable().has_value());
    EXPECT_TRUE(XdgAutostart("").enable().has_value());
}

TEST_F(XdgAutostartTest, AnEntryUnderTheOldNameBecomesTheEntry)
{
    // The user's edits to the old entry (here: disabled in the desktop's settings) are kept.
    const QByteArray edited = "[Desktop Entry]\nExec=\"/usr/bin/plumcrest\"\nX-GNOME-Autostart-enabled=false\n";
    write(legacyEntry(), edited);
    XdgAutostart::adoptLegacyEntry();
    EXPECT_FALSE(QFile::exists(legacyEntry()));
    EXPECT_EQ(read(entry()), edited);

    // Where both exist, the entry under the application id stays as it is and the old one goes.
    write(legacyEntry(), "old");
    XdgAutostart::adoptLegacyEntry();
    EXPECT_FALSE(QFile::exists(legacyEntry()));
    EXPECT_EQ(read(entry()), edited);

    // Without an old entry nothing changes, launch at login stays off.
    ASSERT_TRUE(QFile::remove(entry()));
    XdgAutostart::adoptLegacyEntry();
    EXPECT_FALSE(QFile::exists(entry()));
}

TEST_F(XdgAutostartTest, TheExecLineQuotesThePathAsOneArgument)
{
    const struct {
        const char* path;
        std::optional<std::string> exec;
    } cases[] = {
        {"/usr/bin/plumcrest", R"("/usr/bin/plumcrest")"},
        {"/home/ana/My Apps/plumcrest", R"("/home/ana/My Apps/plumcrest")"},
        {"/opt/a\"b`c$d/plumcrest", R"("/opt/a\\"b\\`c\\$d/plumcrest")"},
        {"/opt/back\\slash/plumcrest", R"("/opt/back\\\\slash/plumcrest")"},
        {"/opt/100%/plumcrest", R"("/opt/100%%/plumcrest")"},
        {"/opt/new\nline/plumcrest", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto text = XdgAutostart::entryText(c.path);
        if (!c.exec) {
            EXPECT_FALSE(text.has_value());
            continue;
        }
        ASSERT_TRUE(text.has_value());
        EXPECT_NE(text->find("\nExec=" + *c.exec + "\n"), std::string::npos) << *text;
    }
}

}  // namespace
}  // namespace plumcrest
