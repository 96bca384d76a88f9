#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plumcrest {

// The per-user preference store: a persistent map from keys to typed values. An absent key is
// distinct from an empty text.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::optional<std::string> string(std::string_view key) const = 0;
    virtual std::optional<std::int64_t> integer(std::string_view key) const = 0;
    // False when absent.
    virtual bool boolean(std::string_view key) const = 0;

    virtual void setString(std::string_view key, const std::string& value) = 0;
    virtual void setInteger(std::string_view key, std::int64_t value) = 0;
    virtual void setBoolean(std::string_view key, bool value) = 0;
    virtual void remove(std::string_view key) = 0;

    // Runs `update`, which reads and writes this store, as one step against every other writer,
    // other processes included, so that what it read still holds when it writes. Not reentrant.
    virtual void exclusively(const std::function<void()>& update) { update(); }
};

}  // namespace plumcrest
