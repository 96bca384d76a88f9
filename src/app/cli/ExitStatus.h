#pragma once

namespace plumcrest::cli {

// Exit statuses shared by every subcommand, so scripts can tell the failures apart.
enum ExitStatus : int {
    done = 0,
    badInput = 1,  // unreadable input or wrong usage
    unusableDates = 2,
    backendFailure = 3,
    calendarRefused = 4,
};

}  // namespace plumcrest::cli
