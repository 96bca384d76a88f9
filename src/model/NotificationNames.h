#pragma once

#include <string_view>

namespace plumcrest::NotificationNames {

inline constexpr std::string_view showPlumcrestPopover = "showPlumcrestPopover";
inline constexpr std::string_view closePlumcrestPopover = "closePlumcrestPopover";

}  // namespace plumcrest::NotificationNames
