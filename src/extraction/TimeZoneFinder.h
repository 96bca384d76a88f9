#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "extraction/Lexicon.h"
#include "extraction/Tokenizer.h"

namespace plumcrest::extraction {

struct ZoneMention {
    std::string zoneId;
    std::size_t first = 0;  // token range [first, last)
    std::size_t last = 0;
};

// The first time zone the text names: an IANA id ("Europe/Berlin"), an offset ("UTC+2",
// "GMT-5", "16:34+02:00"), an invitation's label ("(UTC-05:00) Eastern Time (US & Canada)" is
// America/New_York, with its daylight saving time), an abbreviation written in capitals ("EST",
// "CET"), a zone's name ("Pacific Time", "2pm Eastern"), or a city's or country's time ("Berlin
// time", "UK time", "heure de Paris", "hora de Londres", "Ortszeit San Francisco").
//
// Abbreviations map to the zone a user writing them most likely means:
//   UTC, GMT, Z → UTC            EST, EDT, ET → America/New_York   CST, CDT, CT → America/Chicago
//   MST, MDT → America/Denver    PST, PDT, PT → America/Los_Angeles AKST, AKDT → America/Anchorage
//   HST → Pacific/Honolulu       CET, CEST, MEZ, MESZ → Europe/Berlin WET, WEST → Europe/Lisbon
//   BST → Europe/London          EET, EEST → Europe/Athens        MSK → Europe/Moscow
//   IST → Asia/Kolkata           JST → Asia/Tokyo                 KST → Asia/Seoul
//   SGT → Asia/Singapore         HKT → Asia/Hong_Kong             AEST, AEDT → Australia/Sydney
//   ACST, ACDT → Australia/Adelaide AWST → Australia/Perth         NZST, NZDT → Pacific/Auckland
//   BRT → America/Sao_Paulo      ART → America/Argentina/Buenos_Aires
// The lexicon, built for these tokens, marks the words a zone's name starts with and the words
// for a place's time.
std::optional<ZoneMention> findTimeZone(std::string_view text, const Tokens& tokens, const Lexicon& lexicon);

// The same, for a zone that starts at a token in [from, to): the zone written after one time.
std::optional<ZoneMention> findTimeZoneIn(std::string_view text, const Tokens& tokens, const Lexicon& lexicon,
                                          std::size_t from, std::size_t to);

}  // namespace plumcrest::extraction
