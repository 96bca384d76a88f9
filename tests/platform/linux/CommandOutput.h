#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace plumcrest::testing {

// What a shell command writes on its standard output; nothing when it cannot start or fails.
inline std::optional<std::string> commandOutput(const std::string& command)
{
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    std::string output;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, count);
    }
    return ::pclose(pipe) == 0 ? std::optional<std::string>(output) : std::nullopt;
}

}  // namespace plumcrest::testing
