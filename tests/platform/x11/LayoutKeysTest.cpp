#include "platform/x11/LayoutKeys.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace plumcrest::x11 {
namespace {

struct KeymapDeleter {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
using Keymap = std::unique_ptr<xkb_keymap, KeymapDeleter>;

// A keymap as the X server would build it for `setxkbmap LAYOUT -variant VARIANT`, from the
// installed keyboard descriptions.
Keymap keymapNamed(const char* layout, const char* variant)
{
    const std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
        xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES), &xkb_context_unref);
    const xkb_rule_names names{"evdev", "pc105", layout, variant, nullptr};
    return Keymap(xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

// Key codes of the evdev keyboard, named by the label of the key on a US keyboard.
enum UsKey : xkb_keycode_t {
    usQ = 24, usW = 25, usE = 26, usY = 29, usI = 31,
    usA = 38, usD = 40, usZ = 52, usC = 54, usSlash = 61,
    leftControl = 37, numLock = 77,
};

struct LayoutCase {
    const char* layout;
    const char* variant;
    xkb_keycode_t e;
    xkb_keycode_t a;
    xkb_keycode_t z;
    xkb_keycode_t copyLetter;  // the key that types "c"
};

TEST(LayoutKeysTest, TheGrabbedAndCopyKeysAreTheOnesThatTypeTheLetters)
{
    const LayoutCase cases[] = {
        {"us", "", usE, usA, usZ, usC},
        {"us", "dvorak", usD, usA, usSlash, usI},
        {"fr", "", usE, usQ, usW, usC},
        {"de", "", usE, usA, usY, usC},
        // No Latin letters in the active Russian layout: the US one that follows it answers.
        {"ru,us", "", usE, usA, usZ, usC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + "(" + c.variant + ")");
        const Keymap keymap = keymapNamed(c.layout, c.variant);
        ASSERT_NE(keymap, nullptr);
        EXPECT_EQ(keyTypingLetter(keymap.get(), 0, 'e'), c.e);
        EXPECT_EQ(keyTypingLetter(keymap.get(), 0, 'a'), c.a);
        EXPECT_EQ(keyTypingLetter(keymap.get(), 0, 'z'), c.z);
        EXPECT_EQ(keyTypingLetter(keymap.get(), 0, 'c'), c.copyLetter);
        EXPECT_EQ(keyWithSymbol(keymap.get(), XKB_KEY_Control_L), leftControl);
    }
}

TEST(LayoutKeysTest, TheActiveLayoutDecidesAmongLayoutsThatHaveTheLetter)
{
    const Keymap keymap = keymapNamed("fr,us", "");
    ASSERT_NE(keymap, nullptr);
    EXPECT_EQ(keyTypingLetter(keymap.get(), 0, 'a'), usQ);
    EXPECT_EQ(keyTypingLetter(keymap.get(), 1, 'a'), usA);
    // A layout index the keymap does not have counts as none active.
    EXPECT_EQ(keyTypingLetter(keymap.get(), 7, 'a'), usQ);
}

TEST(LayoutKeysTest, ALetterNoLayoutHasHasNoKey)
{
    const Keymap russian = keymapNamed("ru", "");
    ASSERT_NE(russian, nullptr);
    EXPECT_EQ(keyTypingLetter(russian.get(), 0, 'e'), std::nullopt);
    EXPECT_EQ(keyWithSymbol(russian.get(), XKB_KEY_Num_Lock), numLock);

    const Keymap us = keymapNamed("us", "");
    EXPECT_EQ(keyTypingLetter(us.get(), 0, 'E'), std::nullopt);
    EXPECT_EQ(keyTypingLetter(us.get(), 0, '{'), std::nullopt);
    EXPECT_EQ(keyTypingLetter(nullptr, 0, 'e'), std::nullopt);
}

}  // namespace
}  // namespace plumcrest::x11
