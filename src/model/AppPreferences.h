#pragma once

#include <string_view>

namespace plumcrest::AppPreferences {

inline constexpr std::string_view anonymizedKey = "anonymized_key";
inline constexpr std::string_view conversionsToday = "conversions_today";
inline constexpr std::string_view conversionsThisWeek = "conversions_this_week";
inline constexpr std::string_view totalConversions = "total_conversions";
inline constexpr std::string_view launchAtLogin = "launch_at_login";
inline constexpr std::string_view shortcutKey = "shortcut_key";
// The calendar new events go to: a calendar's UID, or "file"; absent for the default.
inline constexpr std::string_view calendarTarget = "calendar_target";

}  // namespace plumcrest::AppPreferences
