#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace plumcrest {

// One of the 26 letters of the Super+Shift+letter shortcut. Which key types the letter is the
// keyboard layout's business, known only to the desktop's adapter.
class ShortcutKey {
public:
    static constexpr std::size_t count = 26;

    // Accepts exactly "a"…"z".
    static std::optional<ShortcutKey> fromRawValue(std::string_view text);
    static const std::array<ShortcutKey, count>& allCases();
    static ShortcutKey defaultKey();

    std::string rawValue() const;
    std::string id() const { return rawValue(); }
    std::string displayName() const;

    friend bool operator==(ShortcutKey, ShortcutKey) = default;

private:
    friend struct std::hash<ShortcutKey>;
    constexpr explicit ShortcutKey(std::uint8_t index)
        : m_index(index)
    {
    }

    template <std::size_t... Index>
    static constexpr std::array<ShortcutKey, count> makeAllCases(std::index_sequence<Index...>)
    {
        return {ShortcutKey(static_cast<std::uint8_t>(Index))...};
    }

    std::uint8_t m_index;
};

}  // namespace plumcrest

template <>
struct std::hash<plumcrest::ShortcutKey> {
    std::size_t operator()(plumcrest::ShortcutKey key) const noexcept { return key.m_index; }
};
