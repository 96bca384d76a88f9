#include "services/GlobalHotKeyManager.h"

#include "platform/fake/FakeHotKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace plumcrest {
namespace {

const ShortcutKey keyE = *ShortcutKey::fromRawValue("e");
const ShortcutKey keyK = *ShortcutKey::fromRawValue("k");
constexpr std::uint32_t commandShift = 768;

class GlobalHotKeyManagerTest : public ::testing::Test {
protected:
    FakeHotKeys hotKeys;
    GlobalHotKeyManager manager{hotKeys};
};

TEST_F(GlobalHotKeyManagerTest, OneHandlerServesEveryRegistration)
{
    int presses = 0;
    for (const auto key : {keyE, keyK, keyE}) {
        manager.registerShortcut(key, [&presses] { ++presses; });
    }
    EXPECT_EQ(hotKeys.installedHandlers(), 1u);
    EXPECT_EQ(hotKeys.registrations().size(), 1u);
    EXPECT_TRUE(hotKeys.press(14, commandShift));
    EXPECT_EQ(presses, 1);
}

TEST_F(GlobalHotKeyManagerTest, RegisteringTheSameLetterAgainReplacesTheAction)
{
    std::vector<char> ran;
    manager.registerShortcut(keyE, [&ran] { ran.push_back('A'); });
    EXPECT_EQ(hotKeys.unregisterCalls(), 0);
    manager.registerShortcut(keyE, [&ran] { ran.push_back('B'); });
    EXPECT_EQ(hotKeys.unregisterCalls(), 1);
    EXPECT_EQ(hotKeys.registerCalls(), 2);

    hotKeys.press(14, commandShift);
    EXPECT_EQ(ran, std::vector{'B'});
}

TEST_F(GlobalHotKeyManagerTest, NewLetterReplacesTheOldOne)
{
    int presses = 0;
    manager.registerShortcut(keyE, [&presses] { ++presses; });
    manager.registerShortcut(keyK, [&presses] { ++presses; });

    EXPECT_TRUE(hotKeys.press(40, commandShift));
    EXPECT_FALSE(hotKeys.press(14, commandShift));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(manager.currentShortcutKey(), keyK);
}

TEST_F(GlobalHotKeyManagerTest, EveryRegistrationUsesExactlyCommandShiftAndTheFixedIdentity)
{
    for (const auto key : ShortcutKey::allCases()) {
        manager.registerShortcut(key, [] {});
        ASSERT_EQ(hotKeys.registrations().size(), 1u);
        const auto& registration = hotKeys.registrations().begin()->second;
        EXPECT_EQ(registration.keyCode, key.carbonKeyCode()) << key.rawValue();
        EXPECT_EQ(registration.modifiers, 0x300u) << key.rawValue();
        EXPECT_EQ(registration.hotKeyID.signature, 0x504C4D43u);
        EXPECT_EQ(registration.hotKeyID.id, 1u);
        EXPECT_EQ(registration.options, 0u);
    }
}

TEST_F(GlobalHotKeyManagerTest, RefusedRegistrationIsReportedAndClearedByTheNextOne)
{
    std::vector<bool> signalled;
    QObject::connect(&manager, &GlobalHotKeyManager::registrationRefusedChanged,
                     [&signalled](bool refused) { signalled.push_back(refused); });
    hotKeys.heldElsewhere.insert({14, commandShift});
    int presses = 0;

    manager.registerShortcut(keyE, [&presses] { ++presses; });
    EXPECT_TRUE(manager.lastRegistrationRefused());
    EXPECT_TRUE(hotKeys.registrations().empty());
    EXPECT_EQ(hotKeys.installedHandlers(), 1u);
    EXPECT_EQ(manager.currentShortcutKey(), keyE);

    manager.registerShortcut(keyK, [&presses] { ++presses; });
    EXPECT_FALSE(manager.lastRegistrationRefused());
    EXPECT_EQ(hotKeys.unregisterCalls(), 0);
    EXPECT_EQ(signalled, (std::vector{true, false}));
    hotKeys.press(40, commandShift);
    EXPECT_EQ(presses, 1);
}

TEST_F(GlobalHotKeyManagerTest, ActionMayRegisterAgainWhileItRuns)
{
    int presses = 0;
    manager.registerShortcut(keyE, [this, &presses] {
        ++presses;
        manager.registerShortcut(keyK, [&presses] { presses += 10; });
    });
    hotKeys.press(14, commandShift);
    hotKeys.press(40, commandShift);
    EXPECT_EQ(presses, 11);
}

TEST(GlobalHotKeyManagerSharedTest, SharedIsOneInstance)
{
    EXPECT_EQ(&GlobalHotKeyManager::shared(), &GlobalHotKeyManager::shared());
}

}  // namespace
}  // namespace plumcrest
