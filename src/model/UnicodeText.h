#pragma once

#include <string>
#include <string_view>

namespace plumcrest {

// Text helpers shared by every layer; all texts are UTF-8.

// Removes Unicode white space and line breaks from both ends.
std::string trimmed(std::string_view text);

// True when both texts are canonically equivalent (equal after NFC normalization).
bool canonicallyEqual(std::string_view a, std::string_view b);

bool isValidUtf8(std::string_view text);

}  // namespace plumcrest
