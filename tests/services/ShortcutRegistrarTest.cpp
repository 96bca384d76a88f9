#include "services/ShortcutRegistrar.h"

#include "platform/fake/FakeGlobalShortcut.h"

#include <gtest/gtest.h>

#include <vector>

namespace plumcrest {
namespace {

const ShortcutKey keyE = *ShortcutKey::fromRawValue("e");
const ShortcutKey keyK = *ShortcutKey::fromRawValue("k");

class ShortcutRegistrarTest : public ::testing::Test {
protected:
    FakeGlobalShortcut* desktop = new FakeGlobalShortcut;
    ShortcutRegistrar registrar{std::unique_ptr<GlobalShortcut>(desktop)};
    FakeGlobalShortcut& shortcut = *desktop;
};

TEST_F(ShortcutRegistrarTest, OneHandlerServesEveryRegistration)
{
    int presses = 0;
    for (const auto key : {keyE, keyK, keyE}) {
        registrar.registerShortcut(key, [&presses] { ++presses; });
    }
    EXPECT_EQ(shortcut.handlerCalls(), 1);
    EXPECT_EQ(shortcut.grabbed(), keyE);
    EXPECT_TRUE(shortcut.press(keyE));
    EXPECT_EQ(presses, 1);
}

TEST_F(ShortcutRegistrarTest, RegisteringTheSameLetterAgainReplacesTheAction)
{
    std::vector<char> ran;
    registrar.registerShortcut(keyE, [&ran] { ran.push_back('A'); });
    EXPECT_EQ(shortcut.releaseCalls(), 0);
    registrar.registerShortcut(keyE, [&ran] { ran.push_back('B'); });
    EXPECT_EQ(shortcut.releaseCalls(), 1);
    EXPECT_EQ(shortcut.grabCalls(), 2);

    shortcut.press(keyE);
    EXPECT_EQ(ran, std::vector{'B'});
}

TEST_F(ShortcutRegistrarTest, NewLetterReplacesTheOldOne)
{
    int presses = 0;
    registrar.registerShortcut(keyE, [&presses] { ++presses; });
    registrar.registerShortcut(keyK, [&presses] { ++presses; });

    EXPECT_TRUE(shortcut.press(keyK));
    EXPECT_FALSE(shortcut.press(keyE));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(registrar.currentShortcutKey(), keyK);
}

TEST_F(ShortcutRegistrarTest, EveryRegistrationGrabsExactlyItsOwnLetter)
{
    for (const auto key : ShortcutKey::allCases()) {
        registrar.registerShortcut(key, [] {});
        EXPECT_EQ(shortcut.grabbed(), key) << key.rawValue();
    }
    EXPECT_EQ(shortcut.grabCalls(), static_cast<int>(ShortcutKey::count));
    EXPECT_EQ(shortcut.releaseCalls(), static_cast<int>(ShortcutKey::count) - 1);
}

TEST_F(ShortcutRegistrarTest, RefusedRegistrationIsReportedAndClearedByTheNextOne)
{
    std::vector<bool> signalled;
    QObject::connect(&registrar, &ShortcutRegistrar::shortcutRefusedChanged,
                     [&signalled](bool refused) { signalled.push_back(refused); });
    shortcut.heldElsewhere.insert(keyE);
    int presses = 0;

    registrar.registerShortcut(keyE, [&presses] { ++presses; });
    EXPECT_TRUE(registrar.shortcutRefused());
    EXPECT_FALSE(shortcut.grabbed().has_value());
    EXPECT_EQ(shortcut.handlerCalls(), 1);
    EXPECT_EQ(registrar.currentShortcutKey(), keyE);

    registrar.registerShortcut(keyK, [&presses] { ++presses; });
    EXPECT_FALSE(registrar.shortcutRefused());
    EXPECT_EQ(shortcut.releaseCalls(), 0);
    EXPECT_EQ(signalled, (std::vector{true, false}));
    shortcut.press(keyK);
    EXPECT_EQ(presses, 1);
}

TEST_F(ShortcutRegistrarTest, ActionMayRegisterAgainWhileItRuns)
{
    int presses = 0;
    registrar.registerShortcut(keyE, [this, &presses] {
        ++presses;
        registrar.registerShortcut(keyK, [&presses] { presses += 10; });
    });
    shortcut.press(keyE);
    shortcut.press(keyK);
    EXPECT_EQ(presses, 11);
}

// The registrar owns the desktop's shortcut: it goes with the registrar, and not before.
TEST(ShortcutRegistrarOwnershipTest, TheDesktopShortcutLivesExactlyAsLongAsTheRegistrar)
{
    class CountedShortcut : public FakeGlobalShortcut {
    public:
        explicit CountedShortcut(int& alive)
            : m_alive(alive)
        {
            ++m_alive;
        }
        ~CountedShortcut() override { --m_alive; }

    private:
        int& m_alive;
    };
    int alive = 0;
    auto* desktop = new CountedShortcut(alive);
    {
        ShortcutRegistrar registrar{std::unique_ptr<GlobalShortcut>(desktop)};
        int presses = 0;
        registrar.registerShortcut(keyE, [&presses] { ++presses; });
        EXPECT_TRUE(desktop->press(keyE));
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

// A desktop that asks the user first: the registration counts as not refused until it says no,
// and its later answers each announce the outcome.
TEST_F(ShortcutRegistrarTest, AnAnswerThatComesLaterDecidesWhetherTheShortcutIsRefused)
{
    shortcut.bindsThrough = GlobalShortcut::Binding::desktopPortal;
    std::vector<bool> announced;
    QObject::connect(&registrar, &ShortcutRegistrar::shortcutRefusedChanged,
                     [&announced](bool refused) { announced.push_back(refused); });
    registrar.registerShortcut(keyE, [] {});
    EXPECT_FALSE(registrar.shortcutRefused());
    EXPECT_EQ(registrar.binding(), GlobalShortcut::Binding::desktopPortal);

    shortcut.answer(false);
    EXPECT_TRUE(registrar.shortcutRefused());
    shortcut.answer(true);
    EXPECT_FALSE(registrar.shortcutRefused());
    EXPECT_EQ(announced, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace plumcrest
