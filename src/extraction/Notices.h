#pragma once

#include "model/UserText.h"

#include <array>
#include <string_view>

// Every notice an answer can carry: a closed list, so the app can translate each one while the
// wire carries the English text unchanged.
namespace plumcrest::extraction::notices {

// The text gives no day: the event is put on the reference day.
inline constexpr std::string_view kNoDate =
    PLUMCREST_TEXT("plumcrest::UserText", "No date in the text: today is assumed.");
// The day the text states lies before the reference day; it is kept as stated.
inline constexpr std::string_view kPastDate = PLUMCREST_TEXT("plumcrest::UserText", "This date is in the past.");
// Two numbers of a numeric date that both fit a month were read in the order the language uses.
inline constexpr std::string_view kAmbiguousOrder =
    PLUMCREST_TEXT("plumcrest::UserText", "The date could be read as day/month or month/day: check the form.");

inline constexpr std::array<std::string_view, 3> kAll = {kNoDate, kPastDate, kAmbiguousOrder};

}  // namespace plumcrest::extraction::notices
