#pragma once

#include <string_view>

namespace plumcrest::NotificationNames {

inline constexpr std::string_view showPlumcrestPopover = "showPlumcrestPopover";
inline constexpr std::string_view closePlumcrestPopover = "closePlumcrestPopover";
inline constexpr std::string_view focusPlumcrestPopover = "focusPlumcrestPopover";

}  // namespace plumcrest::NotificationNames
