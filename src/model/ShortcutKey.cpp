#include "model/ShortcutKey.h"

namespace plumcrest {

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

}  // namespace plumcrest
