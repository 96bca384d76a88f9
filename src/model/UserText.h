#pragma once

#include <string_view>

namespace plumcrest {

// The translation context of every text that Qt-free code hands to the user: the English text
// itself travels (over the wire too) and the app translates it where it shows it.
inline constexpr std::string_view kUserTextContext = "plumcrest::UserText";

namespace detail {

// Refuses at compile time a mark in any other context: the app would never find its translation.
consteval const char* markedUserText(std::string_view context, const char* text)
{
    if (context != kUserTextContext) {
        throw "a user text is marked in a context other than kUserTextContext";
    }
    return text;
}

}  // namespace detail

}  // namespace plumcrest

// Marks a text that Qt-free code hands to the user, where the text is defined: the build tells
// lupdate to read the mark as Qt's no-op translation mark, so the translations hold the text. The
// context is always "plumcrest::UserText".
#define PLUMCREST_TEXT(context, text) (::plumcrest::detail::markedUserText(context, text))
