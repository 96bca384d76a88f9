#pragma once

#include "platform/SelectionSource.h"

#include <string>
#include <variant>

namespace plumcrest::cli {

// The text "convert --selection" converts: the session's highlighted text, or the message
// that says why there is none.
struct SelectionMessage {
    std::string text;
};
std::variant<std::string, SelectionMessage> readSelection(SelectionSource& source);

}  // namespace plumcrest::cli
