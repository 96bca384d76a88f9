#pragma once

#include <string_view>

namespace plumcrest::AppPreferences {

inline constexpr std::string_view anonymizedKey = "anonymized_key";
// The backend address that issued the stored key: another backend does not know it.
inline constexpr std::string_view anonymizedKeyBackend = "anonymized_key_backend";
inline constexpr std::string_view conversionsToday = "conversions_today";
inline constexpr std::string_view conversionsThisWeek = "conversions_this_week";
inline constexpr std::string_view totalConversions = "total_conversions";
inline constexpr std::string_view launchAtLogin = "launch_at_login";
inline constexpr std::string_view shortcutKey = "shortcut_key";

}  // namespace plumcrest::AppPreferences
