#include "services/GlobalHotKeyManager.h"

#include "platform/fake/FakeGlobalShortcut.h"

#include <gtest/gtest.h>

#include <vector>

namespace plumcrest {
namespace {

const ShortcutKey keyE = *ShortcutKey::fromRawValue("e");
const ShortcutKey keyK = *ShortcutKey::fromRawValue("k");

class GlobalHotKeyManagerTest : public ::testing::Test {
protected:
    FakeGlobalShortcut shortcut;
    GlobalHotKeyManager manager{shortcut};
};

TEST_F(GlobalHotKeyManagerTest, OneHandlerServesEveryRegistration)
{
    int presses = 0;
    for (const auto key : {keyE, keyK, keyE}) {
        manager.registerShortcut(key, [&presses] { ++presses; });
    }
    EXPECT_EQ(shortcut.handlerCalls(), 1);
    EXPECT_EQ(shortcut.grabbed(), keyE);
    EXPECT_TRUE(shortcut.press(keyE));
    EXPECT_EQ(presses, 1);
}

TEST_F(GlobalHotKeyManagerTest, RegisteringTheSameLetterAgainReplacesTheAction)
{
    std::vector<char> ran;
    manager.registerShortcut(keyE, [&ran] { ran.push_back('A'); });
    EXPECT_EQ(shortcut.releaseCalls(), 0);
    manager.registerShortcut(keyE, [&ran] { ran.push_back('B'); });
    EXPECT_EQ(shortcut.releaseCalls(), 1);
    EXPECT_EQ(shortcut.grabCalls(), 2);

    shortcut.press(keyE);
    EXPECT_EQ(ran, std::vector{'B'});
}

TEST_F(GlobalHotKeyManagerTest, NewLetterReplacesTheOldOne)
{
    int presses = 0;
    manager.registerShortcut(keyE, [&presses] { ++presses; });
    manager.registerShortcut(keyK, [&presses] { ++presses; });

    EXPECT_TRUE(shortcut.press(keyK));
    EXPECT_FALSE(shortcut.press(keyE));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(manager.currentShortcutKey(), keyK);
}

TEST_F(GlobalHotKeyManagerTest, EveryRegistrationGrabsExactlyItsOwnLetter)
{
    for (const auto key : ShortcutKey::allCases()) {
        manager.registerShortcut(key, [] {});
        EXPECT_EQ(shortcut.grabbed(), key) << key.rawValue();
    }
    EXPECT_EQ(shortcut.grabCalls(), static_cast<int>(ShortcutKey::count));
    EXPECT_EQ(shortcut.releaseCalls(), static_cast<int>(ShortcutKey::count) - 1);
}

TEST_F(GlobalHotKeyManagerTest, RefusedRegistrationIsReportedAndClearedByTheNextOne)
{
    std::vector<bool> signalled;
    QObject::connect(&manager, &GlobalHotKeyManager::registrationRefusedChanged,
                     [&signalled](bool refused) { signalled.push_back(refused); });
    shortcut.heldElsewhere.insert(keyE);
    int presses = 0;

    manager.registerShortcut(keyE, [&presses] { ++presses; });
    EXPECT_TRUE(manager.lastRegistrationRefused());
    EXPECT_FALSE(shortcut.grabbed().has_value());
    EXPECT_EQ(shortcut.handlerCalls(), 1);
    EXPECT_EQ(manager.currentShortcutKey(), keyE);

    manager.registerShortcut(keyK, [&presses] { ++presses; });
    EXPECT_FALSE(manager.lastRegistrationRefused());
    EXPECT_EQ(shortcut.releaseCalls(), 0);
    EXPECT_EQ(signalled, (std::vector{true, false}));
    shortcut.press(keyK);
    EXPECT_EQ(presses, 1);
}

TEST_F(GlobalHotKeyManagerTest, ActionMayRegisterAgainWhileItRuns)
{
    int presses = 0;
    manager.registerShortcut(keyE, [this, &presses] {
        ++presses;
        manager.registerShortcut(keyK, [&presses] { presses += 10; });
    });
    shortcut.press(keyE);
    shortcut.press(keyK);
    EXPECT_EQ(presses, 11);
}

TEST(GlobalHotKeyManagerSharedTest, SharedIsOneInstance)
{
    EXPECT_EQ(&GlobalHotKeyManager::shared(), &GlobalHotKeyManager::shared());
}

// A desktop that asks the user first: the registration counts as not refused until it says no,
// and its later answers each announce the outcome.
TEST_F(GlobalHotKeyManagerTest, AnAnswerThatComesLaterDecidesWhetherTheShortcutIsRefused)
{
    shortcut.bindsThrough = GlobalShortcut::Binding::desktopPortal;
    std::vector<bool> announced;
    QObject::connect(&manager, &GlobalHotKeyManager::registrationRefusedChanged,
                     [&announced](bool refused) { announced.push_back(refused); });
    manager.registerShortcut(keyE, [] {});
    EXPECT_FALSE(manager.lastRegistrationRefused());
    EXPECT_EQ(manager.binding(), GlobalShortcut::Binding::desktopPortal);

    shortcut.answer(false);
    EXPECT_TRUE(manager.lastRegistrationRefused());
    shortcut.answer(true);
    EXPECT_FALSE(manager.lastRegistrationRefused());
    EXPECT_EQ(announced, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace plumcrest
