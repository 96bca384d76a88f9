#include "platform/linux/SettingsPreferenceStore.h"

#include "model/AppPreferences.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace plumcrest {
namespace {

TEST(SettingsPreferenceStoreTest, TypedValuesSurviveAReopenAndAbsentIsNotEmpty)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("plumcrest.ini");
    {
        SettingsPreferenceStore store(file);
        EXPECT_FALSE(store.string(AppPreferences::anonymizedKey));
        EXPECT_FALSE(store.integer(AppPreferences::totalConversions));
        EXPECT_FALSE(store.boolean(AppPreferences::launchAtLogin));

        store.setString(AppPreferences::anonymizedKey, "");
        store.setString(AppPreferences::shortcutKey, "k=v; #not a comment");
        store.setInteger(AppPreferences::totalConversions, std::numeric_limits<std::int64_t>::max());
        store.setInteger(AppPreferences::conversionsToday, 0);
        store.setBoolean(AppPreferences::launchAtLogin, true);
    }
    SettingsPreferenceStore reopened(file);
    EXPECT_EQ(reopened.string(AppPreferences::anonymizedKey), "");
    EXPECT_EQ(reopened.string(AppPreferences::shortcutKey), "k=v; #not a comment");
    EXPECT_EQ(reopened.integer(AppPreferences::totalConversions), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(reopened.integer(AppPreferences::conversionsToday), 0);
    EXPECT_TRUE(reopened.boolean(AppPreferences::launchAtLogin));
    EXPECT_FALSE(reopened.integer(AppPreferences::shortcutKey));

    reopened.remove(AppPreferences::anonymizedKey);
    EXPECT_FALSE(SettingsPreferenceStore(file).string(AppPreferences::anonymizedKey));
}

TEST(SettingsPreferenceStoreTest, SeesWhatAnotherProcessWrote)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("plumcrest.ini");
    SettingsPreferenceStore app(file);
    EXPECT_FALSE(app.string(AppPreferences::anonymizedKey));
    SettingsPreferenceStore(file).setString(AppPreferences::anonymizedKey, "from the command line");
    EXPECT_EQ(app.string(AppPreferences::anonymizedKey), "from the command line");
}

}  // namespace
}  // namespace plumcrest
