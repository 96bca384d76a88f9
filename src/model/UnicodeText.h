#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plumcrest {

// Text helpers shared by every layer; all texts are UTF-8.

// Removes Unicode white space and line breaks from both ends.
std::string trimmed(std::string_view text);

// True when both texts are canonically equivalent (equal after NFC normalization).
bool canonicallyEqual(std::string_view a, std::string_view b);

bool isValidUtf8(std::string_view text);

// The characters (code points) of a valid UTF-8 text: every byte that is not a continuation byte
// starts one. This is how a text's length is measured against the backend's limit.
std::size_t codePointCount(std::string_view text);

}  // namespace plumcrest
