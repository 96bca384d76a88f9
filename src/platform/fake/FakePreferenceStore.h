#pragma once

#include "platform/PreferenceStore.h"

#include <map>
#include <variant>

namespace plumcrest {

// In-memory preferences that remember each value's type, as the typed getters would see it.
class FakePreferenceStore : public PreferenceStore {
public:
    using Value = std::variant<std::string, std::int64_t, bool>;

    std::optional<std::string> string(std::string_view key) const override;
    std::optional<std::int64_t> integer(std::string_view key) const override;
    bool boolean(std::string_view key) const override;

    void setString(std::string_view key, const std::string& value) override;
    void setInteger(std::string_view key, std::int64_t value) override;
    void setBoolean(std::string_view key, bool value) override;
    void remove(std::string_view key) override;

    bool contains(std::string_view key) const { return m_values.find(key) != m_values.end(); }
    int writeCount() const { return m_writes; }

private:
    template <class T>
    std::optional<T> typed(std::string_view key) const;

    std::map<std::string, Value, std::less<>> m_values;
    int m_writes = 0;
};

}  // namespace plumcrest
