#include "platform/linux/SettingsPreferenceStore.h"

#include "model/AppPreferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace plumcrest {
namespace {

class SettingsPreferenceStoreTest : public ::testing::Test {
protected:
    QByteArray contentOf(const QString& file) const
    {
        QFile opened(file);
        return opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    SettingsPreferenceStore::Files files{dir.filePath("config/plumcrest/plumcrest.ini"),
                                         dir.filePath("state/plumcrest/state.ini")};
};

TEST_F(SettingsPreferenceStoreTest, TypedValuesSurviveAReopenAndAbsentIsNotEmpty)
{
    {
        SettingsPreferenceStore store(files);
        EXPECT_FALSE(store.string(AppPreferences::anonymizedKey));
        EXPECT_FALSE(store.integer(AppPreferences::totalConversions));
        EXPECT_FALSE(store.boolean(AppPreferences::launchAtLogin));

        store.setString(AppPreferences::anonymizedKey, "");
        store.setString(AppPreferences::shortcutKey, "k=v; #not a comment");
        store.setInteger(AppPreferences::totalConversions, std::numeric_limits<std::int64_t>::max());
        store.setInteger(AppPreferences::conversionsToday, 0);
        store.setBoolean(AppPreferences::launchAtLogin, true);
    }
    SettingsPreferenceStore reopened(files);
    EXPECT_EQ(reopened.string(AppPreferences::anonymizedKey), "");
    EXPECT_EQ(reopened.string(AppPreferences::shortcutKey), "k=v; #not a comment");
    EXPECT_EQ(reopened.integer(AppPreferences::totalConversions), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(reopened.integer(AppPreferences::conversionsToday), 0);
    EXPECT_TRUE(reopened.boolean(AppPreferences::launchAtLogin));
    EXPECT_FALSE(reopened.integer(AppPreferences::shortcutKey));

    reopened.remove(AppPreferences::anonymizedKey);
    EXPECT_FALSE(SettingsPreferenceStore(files).string(AppPreferences::anonymizedKey));
}

TEST_F(SettingsPreferenceStoreTest, SeesWhatAnotherProcessWrote)
{
    SettingsPreferenceStore app(files);
    EXPECT_FALSE(app.string(AppPreferences::anonymizedKey));
    SettingsPreferenceStore(files).setString(AppPreferences::anonymizedKey, "from the command line");
    EXPECT_EQ(app.string(AppPreferences::anonymizedKey), "from the command line");
}

TEST_F(SettingsPreferenceStoreTest, TheInstallStateIsKeptApartFromTheChoicesInAPrivateFolder)
{
    SettingsPreferenceStore store(files);
    store.setString(AppPreferences::anonymizedKey, "KEY");
    store.setString(AppPreferences::anonymizedKeyBackend, "https://backend.test/functions/v1");
    store.setInteger(AppPreferences::totalConversions, 7);
    store.setString(AppPreferences::shortcutKey, "k");

    const QByteArray choices = contentOf(files.choices);
    const QByteArray state = contentOf(files.state);
    EXPECT_TRUE(choices.contains("shortcut_key=k"));
    EXPECT_FALSE(choices.contains("anonymized_key") || choices.contains("total_conversions"));
    EXPECT_TRUE(state.contains("anonymized_key=KEY") && state.contains("total_conversions=7"));
    EXPECT_FALSE(state.contains("shortcut_key"));
    EXPECT_EQ(QFile::permissions(dir.filePath("state/plumcrest")) & 0x0077, 0);
}

TEST_F(SettingsPreferenceStoreTest, StateKeptAmongTheChoicesIsMovedOnceSoNobodyRegistersAgain)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("config/plumcrest"));
    QFile old(files.choices);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[General]\nanonymized_key=OLD-KEY\ntotal_conversions=41\nconversions_today=3\nshortcut_key=k\n");
    old.close();
    {
        SettingsPreferenceStore store(files);
        EXPECT_EQ(store.string(AppPreferences::anonymizedKey), "OLD-KEY");
        EXPECT_EQ(store.integer(AppPreferences::totalConversions), 41);
        EXPECT_EQ(store.string(AppPreferences::shortcutKey), "k");
    }
    const QByteArray choices = contentOf(files.choices);
    EXPECT_FALSE(choices.contains("anonymized_key") || choices.contains("conversions")) << choices.toStdString();
    EXPECT_TRUE(choices.contains("shortcut_key=k"));
    EXPECT_TRUE(contentOf(files.state).contains("anonymized_key=OLD-KEY"));

    // A key left at the old place later (an older version ran meanwhile) does not replace the moved one.
    ASSERT_TRUE(old.open(QIODevice::Append));
    old.write("anonymized_key=STRAY\n");
    old.close();
    SettingsPreferenceStore reopened(files);
    EXPECT_EQ(reopened.string(AppPreferences::anonymizedKey), "OLD-KEY");
    EXPECT_EQ(reopened.integer(AppPreferences::conversionsToday), 3);
    EXPECT_FALSE(contentOf(files.choices).contains("STRAY"));
}

// Each process reads the counter and writes it one higher: without one lock around both, two
// processes read the same value and one of the increments is lost.
TEST_F(SettingsPreferenceStoreTest, AnExclusiveUpdateLosesNoWriteOfAnotherProcess)
{
    constexpr int kProcesses = 8;
    constexpr int kIncrements = 10;
    SettingsPreferenceStore(files).setInteger(AppPreferences::totalConversions, 0);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SettingsPreferenceStore store(files);
            for (int i = 0; i < kIncrements; ++i) {
                store.exclusively([&store] {
                    const auto count = store.integer(AppPreferences::totalConversions).value_or(-1000);
                    store.setInteger(AppPreferences::totalConversions, count + 1);
                });
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(SettingsPreferenceStore(files).integer(AppPreferences::totalConversions), kProcesses * kIncrements);
}

}  // namespace
}  // namespace plumcrest
