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

// Never an exit status: "add" saved the event and has said on standard error that its output
// failed. The process exits with done, so that a script retrying on failure adds no duplicate.
constexpr int kSavedWithoutOutput = -1;

}  // namespace plumcrest::cli
