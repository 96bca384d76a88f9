#include "model/ShortcutKey.h"

namespace plumcrest {

namespace {

constexpr std::array<std::uint32_t, ShortcutKey::count> kCarbonKeyCodes = {
    0,  11, 8,  2,  14, 3,  5,  4,  34, 38, 40, 37, 46,  // a … m
    45, 31, 35, 12, 15, 1,  17, 32, 9,  13, 7,  16, 6,   // n … z
};

}  // namespace

std::optional<ShortcutKey> ShortcutKey::fromRawValue(std::string_view text)
{
    if (text.size() != 1 || text[0] < 'a' || text[0] > 'z') {
        return std::nullopt;
    }
    return ShortcutKey(static_cast<std::uint8_t>(text[0] - 'a'));
}

const std::array<ShortcutKey, ShortcutKey::count>& ShortcutKey::allCases()
{
    static constexpr auto cases = makeAllCases(std::make_index_sequence<count>{});
    return cases;
}

ShortcutKey ShortcutKey::defaultKey()
{
    return ShortcutKey(static_cast<std::uint8_t>('e' - 'a'));
}

std::string ShortcutKey::rawValue() const
{
    return std::string(1, static_cast<char>('a' + m_index));
}

std::string ShortcutKey::displayName() const
{
    return std::string(1, static_cast<char>('A' + m_index));
}

std::uint32_t ShortcutKey::carbonKeyCode() const
{
    return kCarbonKeyCodes[m_index];
}

}  // namespace plumcrest
