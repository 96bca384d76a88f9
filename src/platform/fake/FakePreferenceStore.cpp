#include "platform/fake/FakePreferenceStore.h"

namespace plumcrest {

template <class T>
std::optional<T> FakePreferenceStore::typed(std::string_view key) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        return std::nullopt;
    }
    if (const auto* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    return std::nullopt;
}

std::optional<std::string> FakePreferenceStore::string(std::string_view key) const
{
    return typed<std::string>(key);
}

std::optional<std::int64_t> FakePreferenceStore::integer(std::string_view key) const
{
    return typed<std::int64_t>(key);
}

bool FakePreferenceStore::boolean(std::string_view key) const
{
    return typed<bool>(key).value_or(false);
}

void FakePreferenceStore::setString(std::string_view key, const std::string& value)
{
    m_values.insert_or_assign(std::string(key), value);
    ++m_writes;
}

void FakePreferenceStore::setInteger(std::string_view key, std::int64_t value)
{
    m_values.insert_or_assign(std::string(key), value);
    ++m_writes;
}

void FakePreferenceStore::setBoolean(std::string_view key, bool value)
{
    m_values.insert_or_assign(std::string(key), value);
    ++m_writes;
}

void FakePreferenceStore::remove(std::string_view key)
{
    if (const auto found = m_values.find(key); found != m_values.end()) {
        m_values.erase(found);
        ++m_writes;
    }
}

}  // namespace plumcrest
