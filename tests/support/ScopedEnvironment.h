#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace plumcrest::testing {

// Sets or unsets environment variables for the life of the object and restores them afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : m_saved) {
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        }
    }

    // Sets the variable, or unsets it when `value` is nothing.
    void set(const std::string& name, const std::optional<std::string>& value)
    {
        if (!m_saved.count(name)) {
            const char* old = std::getenv(name.c_str());
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }

    // The same for a table of cases, where a null pointer stands for an unset variable.
    void set(const std::string& name, const char* value)
    {
        set(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

}  // namespace plumcrest::testing
