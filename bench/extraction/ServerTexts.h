#pragma once

// The two request texts of the server load benchmark (bench/server/run), with its reference day.
namespace plumcrest::bench {

constexpr const char* kServerShortText = "Team lunch with Anna on Friday at 12:30 in Room 4";
constexpr const char* kServerLongText =
    "Hi all,\n"
    "\n"
    "as discussed in last week's planning meeting, we would like to invite the whole product team to our\n"
    "quarterly review. We will look back at what shipped this quarter, go through the support numbers and\n"
    "the feedback from the customer interviews, and agree on the three themes for the next quarter. Please\n"
    "bring your notes and any questions you collected from your teams; there will be time for open discussion\n"
    "at the end, and we will order pizza for everyone who stays.\n"
    "\n"
    "The review takes place on Thursday, January 14 from 2pm to 4:30pm in the large conference room on the\n"
    "third floor (Building B, Room 3.14). If you cannot make it in person, the video link will be in the\n"
    "calendar invitation that follows this mail. A short agenda and the slides will be shared the day before.\n"
    "\n"
    "Thanks, and see you there!\n"
    "Maria";
constexpr const char* kServerReferenceDate = "2026-12-18";
constexpr const char* kServerReferenceZone = "Europe/Berlin";

}  // namespace plumcrest::bench
