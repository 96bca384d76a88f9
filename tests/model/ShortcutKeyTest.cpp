#include "model/ShortcutKey.h"

#include <gtest/gtest.h>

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

TEST(ShortcutKeyTest, AllCasesRunFromAToZWithDistinctKeyCodes)
{
    const auto& all = ShortcutKey::allCases();
    ASSERT_EQ(all.size(), 26u);
    EXPECT_EQ(all.front().rawValue(), "a");
    EXPECT_EQ(all.back().rawValue(), "z");
    std::unordered_set<std::uint32_t> codes;
    std::unordered_set<ShortcutKey> keys;
    for (const auto key : all) {
        EXPECT_EQ(ShortcutKey::fromRawValue(key.rawValue()), key);
        EXPECT_EQ(key.id(), key.rawValue());
        codes.insert(key.carbonKeyCode());
        keys.insert(key);
    }
    EXPECT_EQ(codes.size(), 26u);
    EXPECT_EQ(keys.size(), 26u);
}

TEST(ShortcutKeyTest, DisplayNameAndAnsiKeyCodes)
{
    const auto q = *ShortcutKey::fromRawValue("q");
    EXPECT_EQ(q.displayName(), "Q");
    EXPECT_EQ(q.carbonKeyCode(), 12u);
    EXPECT_EQ(ShortcutKey::fromRawValue("a")->carbonKeyCode(), 0u);
    EXPECT_EQ(ShortcutKey::fromRawValue("c")->carbonKeyCode(), 8u);
    EXPECT_EQ(ShortcutKey::defaultKey().carbonKeyCode(), 14u);
    EXPECT_EQ(ShortcutKey::fromRawValue("z")->carbonKeyCode(), 6u);
}

}  // namespace
}  // namespace plumcrest
