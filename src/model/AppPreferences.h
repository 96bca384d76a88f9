#pragma once

#include <array>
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
// The calendar new events go to: a calendar's UID, or "file"; absent for the default.
inline constexpr std::string_view calendarTarget = "calendar_target";

// What the app records about the install, as opposed to what the user chose: kept apart, so that
// copying or resetting one's settings neither clones nor drops the install.
inline constexpr std::array installState = {anonymizedKey, anonymizedKeyBackend, conversionsToday, conversionsThisWeek,
                                            totalConversions};

}  // namespace plumcrest::AppPreferences
