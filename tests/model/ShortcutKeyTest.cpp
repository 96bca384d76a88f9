#include "model/ShortcutKey.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

namespace plumcrest {
namespace {

TEST(ShortcutKeyTest, AcceptsExactlyOneLowerCaseLetter)
{
    EXPECT_EQ(ShortcutKey::fromRawValue("e"), ShortcutKey::defaultKey());
    for (const char* text : {"E", "ab", "", " e", "é", "0", "{", "`"}) {
        EXPECT_FALSE(ShortcutKey::fromRawValue(text).has_value()) << '"' << text << '"';
    }
}

TEST(ShortcutKeyTest, AllCasesRunFromAToZWithDistinctNames)
{
    const auto& all = ShortcutKey::allCases();
    ASSERT_EQ(all.size(), 26u);
    EXPECT_EQ(all.front().rawValue(), "a");
    EXPECT_EQ(all.back().rawValue(), "z");
    std::unordered_set<std::string> names;
    std::unordered_set<ShortcutKey> keys;
    for (const auto key : all) {
        EXPECT_EQ(ShortcutKey::fromRawValue(key.rawValue()), key);
        EXPECT_EQ(key.id(), key.rawValue());
        names.insert(key.displayName());
        keys.insert(key);
    }
    EXPECT_EQ(names.size(), 26u);
    EXPECT_EQ(keys.size(), 26u);
}

TEST(ShortcutKeyTest, DisplayNamesAreTheUpperCaseLetters)
{
    const auto q = *ShortcutKey::fromRawValue("q");
    EXPECT_EQ(q.displayName(), "Q");
    EXPECT_EQ(q.rawValue(), "q");
    EXPECT_EQ(ShortcutKey::fromRawValue("a")->displayName(), "A");
    EXPECT_EQ(ShortcutKey::defaultKey().displayName(), "E");
    EXPECT_EQ(ShortcutKey::fromRawValue("z")->displayName(), "Z");
}

}  // namespace
}  // namespace plumcrest
