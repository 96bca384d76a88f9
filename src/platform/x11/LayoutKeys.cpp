#include "platform/x11/LayoutKeys.h"

#include <array>

namespace plumcrest::x11 {

namespace {

// The layout a key follows when the keymap's layout is beyond the key's own: a key with fewer
// layouts wraps around, as the server does by default.
xkb_layout_index_t layoutOfKey(xkb_keymap* keymap, xkb_keycode_t key, xkb_layout_index_t layout)
{
    const xkb_layout_index_t count = xkb_keymap_num_layouts_for_key(keymap, key);
    return count == 0 ? XKB_LAYOUT_INVALID : layout % count;
}

bool levelHas(xkb_keymap* keymap, xkb_keycode_t key, xkb_layout_index_t layout, xkb_level_index_t level,
              xkb_keysym_t symbol)
{
    const xkb_keysym_t* symbols = nullptr;
    const int count = xkb_keymap_key_get_syms_by_level(keymap, key, layout, level, &symbols);
    for (int i = 0; i < count; ++i) {
        if (symbols[i] == symbol) {
            return true;
        }
    }
    return false;
}

// The first key with one of the symbols on the level, in key-code order.
std::optional<xkb_keycode_t> keyWithSymbolsAt(xkb_keymap* keymap, xkb_layout_index_t layout, xkb_level_index_t level,
                                              const std::array<xkb_keysym_t, 2>& symbols)
{
    for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap); key <= xkb_keymap_max_keycode(keymap); ++key) {
        const xkb_layout_index_t keyLayout = layoutOfKey(keymap, key, layout);
        if (keyLayout == XKB_LAYOUT_INVALID || level >= xkb_keymap_num_levels_for_key(keymap, key, keyLayout)) {
            continue;
        }
        for (const xkb_keysym_t symbol : symbols) {
            if (levelHas(keymap, key, keyLayout, level, symbol)) {
                return key;
            }
        }
    }
    return std::nullopt;
}

// Unshifted first: on a layout with the letter on two keys, the key where it is the base symbol.
std::optional<xkb_keycode_t> keyTypingLetterIn(xkb_keymap* keymap, xkb_layout_index_t layout, char letter)
{
    const auto offset = static_cast<xkb_keysym_t>(letter - 'a');
    const std::array<xkb_keysym_t, 2> symbols{XKB_KEY_a + offset, XKB_KEY_A + offset};
    for (const xkb_level_index_t level : {0u, 1u}) {
        if (const auto key = keyWithSymbolsAt(keymap, layout, level, symbols)) {
            return key;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<xkb_keycode_t> keyTypingLetter(xkb_keymap* keymap, xkb_layout_index_t activeLayout, char letter)
{
    if (!keymap || letter < 'a' || letter > 'z') {
        return std::nullopt;
    }
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts(keymap);
    if (activeLayout < layouts) {
        if (const auto key = keyTypingLetterIn(keymap, activeLayout, letter)) {
            return key;
        }
    }
    for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
        if (layout == activeLayout) {
            continue;
        }
        if (const auto key = keyTypingLetterIn(keymap, layout, letter)) {
            return key;
        }
    }
    return std::nullopt;
}

std::optional<xkb_keycode_t> keyWithSymbol(xkb_keymap* keymap, xkb_keysym_t symbol)
{
    if (!keymap) {
        return std::nullopt;
    }
    return keyWithSymbolsAt(keymap, 0, 0, {symbol, symbol});
}

}  // namespace plumcrest::x11
