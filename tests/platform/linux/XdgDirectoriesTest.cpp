#include "platform/linux/XdgDirectories.h"

#include "platform/linux/DeploymentSettings.h"
#include "platform/linux/IcsCalendarStore.h"
#include "platform/linux/SettingsPreferenceStore.h"
#include "platform/linux/XdgAutostart.h"
#include "support/ScopedEnvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace plumcrest {
namespace {

using testing::ScopedEnvironment;

TEST(XdgDirectoriesTest, AVariableCountsOnlyWhenItHoldsAnAbsolutePath)
{
    ScopedEnvironment environment;
    environment.set("HOME", "/home/tester");
    const struct {
        std::optional<std::string> value;
        std::filesystem::path dataHome;
    } cases[] = {
        {"/srv/data", "/srv/data"},
        {std::nullopt, "/home/tester/.local/share"},
        {"", "/home/tester/.local/share"},
        {"relative/data", "/home/tester/.local/share"},
        {"./data", "/home/tester/.local/share"},
        {"~/data", "/home/tester/.local/share"},
    };
    for (const auto& c : cases) {
        environment.set("XDG_DATA_HOME", c.value);
        EXPECT_EQ(XdgDirectories::dataHome(), c.dataHome) << c.value.value_or("(unset)");
    }

    environment.set("XDG_CONFIG_HOME", "config");
    environment.set("XDG_STATE_HOME", "");
    environment.set("XDG_CACHE_HOME", std::nullopt);
    environment.set("XDG_RUNTIME_DIR", "run/user");
    EXPECT_EQ(XdgDirectories::configHome(), "/home/tester/.config");
    EXPECT_EQ(XdgDirectories::stateHome(), "/home/tester/.local/state");
    EXPECT_EQ(XdgDirectories::cacheHome(), "/home/tester/.cache");
    EXPECT_FALSE(XdgDirectories::runtimeDir());

    environment.set("HOME", "not/absolute");
    EXPECT_TRUE(XdgDirectories::home().is_absolute());
}

TEST(XdgDirectoriesTest, ConfigDirsKeepTheirOrderAndDropRelativeEntries)
{
    ScopedEnvironment environment;
    environment.set("XDG_CONFIG_DIRS", "/opt/team/xdg:relative::/etc/xdg");
    EXPECT_EQ(XdgDirectories::configDirs(), (std::vector<std::filesystem::path>{"/opt/team/xdg", "/etc/xdg"}));
    for (const auto& none : {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("a:b")}) {
        environment.set("XDG_CONFIG_DIRS", none);
        EXPECT_EQ(XdgDirectories::configDirs(), std::vector<std::filesystem::path>{"/etc/xdg"});
    }
}

TEST(XdgDirectoriesTest, DataDirsKeepTheirOrderAndFallBackToTheStandardPair)
{
    ScopedEnvironment environment;
    environment.set("XDG_DATA_DIRS", "/opt/plumcrest/share:relative:/usr/share");
    EXPECT_EQ(XdgDirectories::dataDirs(), (std::vector<std::filesystem::path>{"/opt/plumcrest/share", "/usr/share"}));
    environment.set("XDG_DATA_DIRS", std::nullopt);
    EXPECT_EQ(XdgDirectories::dataDirs(), (std::vector<std::filesystem::path>{"/usr/local/share", "/usr/share"}));
}

// A relative XDG_DATA_HOME once put the calendar and the settings under the current folder.
TEST(XdgDirectoriesTest, EveryFolderOfTheAppFollowsTheOneRule)
{
    ScopedEnvironment environment;
    environment.set("HOME", "/home/tester");
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        environment.set(variable, "relative");
    }
    EXPECT_EQ(IcsCalendarStore::defaultPaths().calendarFile, "/home/tester/.local/share/plumcrest/calendar.ics");
    EXPECT_EQ(XdgAutostart::entryPath(), "/home/tester/.config/autostart/app.plumcrest.Plumcrest.desktop");
    EXPECT_EQ(SettingsPreferenceStore::defaultFiles().choices, "/home/tester/.config/plumcrest/plumcrest.ini");
    EXPECT_EQ(SettingsPreferenceStore::defaultFiles().state, "/home/tester/.local/state/plumcrest/state.ini");
}

TEST(XdgDirectoriesTest, CreatedFoldersArePrivate)
{
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.filePath("a/b/c").toStdString();
    ASSERT_TRUE(XdgDirectories::createFolder(folder));
    EXPECT_TRUE(XdgDirectories::createFolder(folder));
    for (const auto& made : {folder, folder.parent_path(), folder.parent_path().parent_path()}) {
        EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all) << made;
    }
}

TEST(DeploymentSettingsTest, TheFirstConfigurationFileInTheConfigDirsSetsTheBackend)
{
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    const auto write = [&](const char* folder, const std::string& text) {
        std::filesystem::create_directories(root / folder / "plumcrest");
        std::ofstream(root / folder / "plumcrest/plumcrest.conf") << text;
    };
    write("team", "[General]\nbackend_url=https://calendar.example.org:8443/functions/v1\n");
    write("vendor", "[General]\nbackend_url=https://vendor.example.org/functions/v1\n");
    write("empty", "[General]\nother=1\n");
    write("comma", "[General]\nbackend_url=https://a.example.org/functions/v1,https://b.example.org/functions/v1\n");

    ScopedEnvironment environment;
    const auto dirs = [&](std::initializer_list<const char*> names) {
        std::string list;
        for (const char* name : names) {
            list += (list.empty() ? "" : ":") + (root / name).string();
        }
        environment.set("XDG_CONFIG_DIRS", list);
    };
    dirs({"missing", "team", "vendor"});
    auto setting = DeploymentSettings::backendUrl();
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->value, "https://calendar.example.org:8443/functions/v1");
    EXPECT_EQ(setting->source, (root / "team/plumcrest/plumcrest.conf").string());

    dirs({"empty", "vendor"});
    EXPECT_FALSE(DeploymentSettings::backendUrl()) << "the first file decides, even without the key";
    dirs({"missing"});
    EXPECT_FALSE(DeploymentSettings::backendUrl());
    dirs({"comma"});
    setting = DeploymentSettings::backendUrl();
    ASSERT_TRUE(setting);
    EXPECT_FALSE(BackendAddress::parse(setting->value)) << setting->value;
}

}  // namespace
}  // namespace plumcrest
