#pragma once

#include <xkbcommon/xkbcommon.h>

#include <optional>

namespace plumcrest::x11 {

// The key that types a letter ('a'…'z'), unshifted or with Shift, in the active layout of the
// keymap. A layout without that letter (Russian, Greek) falls back to the first layout that has
// it, as desktops do for shortcuts. Nothing when no layout has it.
std::optional<xkb_keycode_t> keyTypingLetter(xkb_keymap* keymap, xkb_layout_index_t activeLayout, char letter);

// The first key carrying the symbol (Control_L, Num_Lock) unshifted in the first layout.
std::optional<xkb_keycode_t> keyWithSymbol(xkb_keymap* keymap, xkb_keysym_t symbol);

}  // namespace plumcrest::x11
