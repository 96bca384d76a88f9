#pragma once

#include "completion/ShellCompletion.h"

#include <optional>
#include <string>

namespace plumcrest::completion {

// The option a help text describes on a line of its own, "  -n, --name VALUE  what it does",
// found by one of its dashed names; nothing when no line describes it.
std::optional<Option> describedOption(const std::string& helpText, const std::string& dashedName);

}  // namespace plumcrest::completion
