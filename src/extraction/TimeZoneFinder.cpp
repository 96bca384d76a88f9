#include "extraction/TimeZoneFinder.h"

#include "extraction/ZoneNames.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <iterator>

#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace plumcrest::extraction {

namespace {

struct Abbreviation {
    std::string_view text;
    std::string_view zone;
};

constexpr Abbreviation abbreviations[] = {
    {"UTC", "UTC"}, {"GMT", "UTC"}, {"Z", "UTC"},
    {"EST", "America/New_York"}, {"EDT", "America/New_York"}, {"ET", "America/New_York"},
    {"CST", "America/Chicago"}, {"CDT", "America/Chicago"}, {"CT", "America/Chicago"},
    {"MST", "America/Denver"}, {"MDT", "America/Denver"},
    {"PST", "America/Los_Angeles"}, {"PDT", "America/Los_Angeles"}, {"PT", "America/Los_Angeles"},
    {"AKST", "America/Anchorage"}, {"AKDT", "America/Anchorage"}, {"HST", "Pacific/Honolulu"},
    {"CET", "Europe/Berlin"}, {"CEST", "Europe/Berlin"}, {"MEZ", "Europe/Berlin"}, {"MESZ", "Europe/Berlin"},
    {"WET", "Europe/Lisbon"}, {"WEST", "Europe/Lisbon"}, {"BST", "Europe/London"},
    {"EET", "Europe/Athens"}, {"EEST", "Europe/Athens"}, {"MSK", "Europe/Moscow"},
    {"IST", "Asia/Kolkata"}, {"JST", "Asia/Tokyo"}, {"KST", "Asia/Seoul"}, {"SGT", "Asia/Singapore"},
    {"HKT", "Asia/Hong_Kong"}, {"AEST", "Australia/Sydney"}, {"AEDT", "Australia/Sydney"},
    {"ACST", "Australia/Adelaide"}, {"ACDT", "Australia/Adelaide"}, {"AWST", "Australia/Perth"},
    {"NZST", "Pacific/Auckland"}, {"NZDT", "Pacific/Auckland"}, {"BRT", "America/Sao_Paulo"},
    {"ART", "America/Argentina/Buenos_Aires"},
};

std::optional<std::string> canonicalZone(std::string_view id)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    UBool isSystem = false;
    icu::TimeZone::getCanonicalID(icu::UnicodeString::fromUTF8(icu::StringPiece(id.data(), static_cast<int32_t>(id.size()))),
                                  canonical, isSystem, status);
    if (U_FAILURE(status) || !isSystem) {
        return std::nullopt;
    }
    return std::string(id);
}

bool isAreaStart(std::string_view text, std::size_t at)
{
    static constexpr std::string_view areas[] = {"Africa/", "America/", "Antarctica/", "Asia/", "Atlantic/",
                                                 "Australia/", "Europe/", "Indian/", "Pacific/", "Etc/"};
    for (std::string_view area : areas) {
        if (text.substr(at, area.size()) == area) {
            return true;
        }
    }
    return false;
}

std::string offsetZone(int sign, int hours, int minutes)
{
    if (hours == 0 && minutes == 0) {
        return "UTC";
    }
    if (minutes == 0) {
        // POSIX-style ids count the other way: UTC+2 is Etc/GMT-2.
        return "Etc/GMT" + std::string(sign > 0 ? "-" : "+") + std::to_string(hours);
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "GMT%c%02d:%02d", sign > 0 ? '+' : '-', hours, minutes);
    return buffer;
}

std::string_view sourceOf(std::string_view text, const Token& token)
{
    return text.substr(token.begin, token.end - token.begin);
}

// An ISO 8601 offset glued to a clock time: "16:34:00+02:00", "09:00-0500".
std::optional<ZoneMention> offsetAfterClock(const Tokens& tokens, std::size_t i)
{
    if (i < 3 || i + 1 >= tokens.size() || tokens[i].spaceBefore || tokens[i + 1].spaceBefore
        || !(tokens[i].isSymbol('+') || tokens[i].isSymbol('-')) || !tokens[i - 1].isNumber()
        || !tokens[i - 2].isSymbol(':') || !tokens[i + 1].isNumber()) {
        return std::nullopt;
    }
    // "10:00-11:30" is a range; a minus offset needs the seconds of a timestamp before it.
    const bool withSeconds = i >= 5 && tokens[i - 4].isSymbol(':') && tokens[i - 3].isNumber();
    if (tokens[i].isSymbol('-') && !withSeconds) {
        return std::nullopt;
    }
    const Token& digits = tokens[i + 1];
    int hours = 0;
    int minutes = 0;
    std::size_t last = i + 2;
    if (digits.digits() == 4) {
        hours = static_cast<int>(digits.value / 100);
        minutes = static_cast<int>(digits.value % 100);
    } else if (digits.digits() == 2 && last + 1 < tokens.size() && tokens[last].isSymbol(':')
               && tokens[last + 1].digits() == 2 && !tokens[last].spaceBefore) {
        hours = static_cast<int>(digits.value);
        minutes = static_cast<int>(tokens[last + 1].value);
        last += 2;
    } else if (digits.digits() == 2) {
        hours = static_cast<int>(digits.value);
    } else {
        return std::nullopt;
    }
    if (hours > 14 || minutes > 59) {
        return std::nullopt;
    }
    return ZoneMention{offsetZone(tokens[i].isSymbol('+') ? 1 : -1, hours, minutes), i, last};
}

// "Z" names UTC only glued to the seconds or minutes of a timestamp ("16:34:00Z") and with
// nothing glued after it; elsewhere it is a letter of a code ("1Z999AA10123456784").
bool isClockSuffix(const Tokens& tokens, std::size_t i)
{
    return i >= 3 && !tokens[i].spaceBefore && tokens[i - 1].isNumber() && tokens[i - 1].digits() == 2
           && tokens[i - 2].isSymbol(':') && (i + 1 >= tokens.size() || tokens[i + 1].spaceBefore
                                              || tokens[i + 1].kind == Token::Kind::symbol);
}

// "UTC+2", "GMT-5", "UTC+05:30", "GMT+0100", from the "UTC" or "GMT" at i.
std::optional<ZoneMention> utcOffset(std::string_view text, const Tokens& tokens, const Lexicon& /*lexicon*/,
                                     std::size_t i)
{
    const std::string_view written = sourceOf(text, tokens[i]);
    if (written != "UTC" && written != "GMT") {
        return std::nullopt;
    }
    const std::size_t sign = i + 1;
    if (sign + 1 >= tokens.size() || tokens[sign].spaceBefore
        || !(tokens[sign].isSymbol('+') || tokens[sign].isSymbol('-')) || !tokens[sign + 1].isNumber()
        || tokens[sign + 1].digits() > 4) {
        return std::nullopt;
    }
    const long value = tokens[sign + 1].value;
    int hours = static_cast<int>(value);
    int minutes = 0;
    std::size_t last = sign + 2;
    if (tokens[sign + 1].digits() >= 3) {
        hours = static_cast<int>(value / 100);
        minutes = static_cast<int>(value % 100);
    } else if (last + 1 < tokens.size() && tokens[last].isSymbol(':') && tokens[last + 1].isNumber()) {
        minutes = static_cast<int>(tokens[last + 1].value);
        last += 2;
    }
    if (hours > 14 || minutes >= 60) {
        return std::nullopt;
    }
    return ZoneMention{offsetZone(tokens[sign].isSymbol('+') ? 1 : -1, hours, minutes), i, last};
}

struct Words {
    std::string text;  // joined by single spaces
    std::size_t end;   // the token after the last word
};

// The token after `count` words from token `first` on one line, with the marks glued between them
// skipped ("l'Est", "Saint-Denis"); nothing when a token on the way is no word. Each word's
// index goes to `at`, which holds `count` entries.
std::optional<std::size_t> wordsEnd(const Tokens& tokens, std::size_t first, std::size_t count,
                                    std::size_t* at)
{
    std::size_t end = first;
    for (std::size_t w = 0; w < count; ++w) {
        std::size_t word = end;
        if (w > 0 && word + 1 < tokens.size() && !tokens[word].spaceBefore && !tokens[word + 1].spaceBefore
            && (tokens[word].isSymbol('\'') || tokens[word].is("\xE2\x80\x99") || tokens[word].isSymbol('-'))) {
            ++word;
        }
        if (word >= tokens.size() || !tokens[word].isWord() || (w > 0 && tokens[word].lineBreakBefore)) {
            return std::nullopt;
        }
        at[w] = word;
        end = word + 1;
    }
    return end;
}

std::string joinedWords(const Tokens& tokens, const std::size_t* at, std::size_t count)
{
    std::string text(tokens[at[0]].text);
    for (std::size_t w = 1; w < count; ++w) {
        text += ' ';
        text += tokens[at[w]].text;
    }
    return text;
}

// The longest zone name of up to this many words at token i.
constexpr std::size_t kNameWords = 5;

// `count` words from token `first` on one line, as wordsEnd reads them.
std::optional<Words> wordsAt(const Tokens& tokens, std::size_t first, std::size_t count)
{
    std::size_t at[kNameWords];
    const auto end = wordsEnd(tokens, first, count, at);
    if (!end) {
        return std::nullopt;
    }
    return Words{joinedWords(tokens, at, count), *end};
}

std::optional<ZoneMention> namedZoneAt(const Tokens& tokens, std::size_t i)
{
    for (std::size_t count = kNameWords; count >= 2; --count) {
        if (const auto words = wordsAt(tokens, i, count)) {
            if (auto zone = zoneOfName(words->text)) {
                return ZoneMention{std::move(*zone), i, words->end};
            }
        }
    }
    return std::nullopt;
}

// The label of an invitation's zone: "(UTC-05:00) Eastern Time (US & Canada)", "(UTC+01:00)
// Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna", "(GMT) Coordinated Universal Time". The
// label names a zone with its daylight saving time; the offset alone is only its winter's.
std::optional<ZoneMention> invitationLabel(std::string_view text, const Tokens& tokens, const Lexicon& lexicon,
                                           std::size_t i)
{
    if (!tokens[i].isSymbol('(') || i + 2 >= tokens.size()) {
        return std::nullopt;
    }
    const std::string_view written = sourceOf(text, tokens[i + 1]);
    if (written != "UTC" && written != "GMT") {
        return std::nullopt;
    }
    auto offset = utcOffset(text, tokens, lexicon, i + 1);
    const std::size_t close = offset ? offset->last : i + 2;
    if (close >= tokens.size() || !tokens[close].isSymbol(')')) {
        return std::nullopt;
    }
    ZoneMention label = offset ? *offset : ZoneMention{"UTC", i + 1, close};
    label.first = i;
    label.last = close + 1;
    const std::size_t name = close + 1;
    if (name >= tokens.size() || tokens[name].lineBreakBefore) {
        return label;
    }
    std::size_t end = name;
    while (end < tokens.size() && !tokens[end].lineBreakBefore) {
        ++end;
    }
    if (auto named = namedZoneAt(tokens, name)) {
        return ZoneMention{named->zoneId, i, end};
    }
    if (auto zone = zoneOfLabelCity(tokens[name].text)) {
        return ZoneMention{std::move(*zone), i, end};
    }
    for (std::size_t count = 3; count >= 1; --count) {
        if (const auto words = wordsAt(tokens, name, count)) {
            if (auto zone = zoneOfPlace(words->text)) {
                return ZoneMention{std::move(*zone), i, end};
            }
        }
    }
    return label;
}

// "Europe/Berlin", "America/Argentina/Buenos_Aires".
std::optional<ZoneMention> areaId(std::string_view text, const Tokens& tokens, const Lexicon& /*lexicon*/,
                                  std::size_t i)
{
    // Every area is written capitalised and followed at once by "/", which spares nearly every
    // word the comparisons.
    const Token& token = tokens[i];
    if (!token.spaceBefore || i + 1 >= tokens.size() || tokens[i + 1].begin != token.end
        || !tokens[i + 1].isSymbol('/') || !isAreaStart(text, token.begin)) {
        return std::nullopt;
    }
    std::size_t end = token.begin;
    std::size_t last = i;
    while (last < tokens.size() && tokens[last].begin == end
           && (tokens[last].isWord() || tokens[last].isSymbol('/') || tokens[last].isSymbol('_'))) {
        end = tokens[last].end;
        ++last;
    }
    if (auto zone = canonicalZone(text.substr(token.begin, end - token.begin))) {
        return ZoneMention{*zone, i, last};
    }
    return std::nullopt;
}

// "EST", "CET", and "Z" glued to a timestamp.
std::optional<ZoneMention> abbreviation(std::string_view text, const Tokens& tokens, const Lexicon& /*lexicon*/,
                                        std::size_t i)
{
    const std::string_view written = sourceOf(text, tokens[i]);
    if (written.size() > 5 || !std::all_of(written.begin(), written.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        return std::nullopt;
    }
    for (const Abbreviation& entry : abbreviations) {
        if (written == entry.text && (written.size() > 1 || isClockSuffix(tokens, i))) {
            return ZoneMention{std::string(entry.zone), i, i + 1};
        }
    }
    return std::nullopt;
}

// "Eastern Time", "Central European Summer Time", and after a time "2pm Eastern", "11am Pacific".
std::optional<ZoneMention> namedZone(std::string_view /*text*/, const Tokens& tokens, const Lexicon& /*lexicon*/,
                                     std::size_t i)
{
    if (auto named = namedZoneAt(tokens, i)) {
        return named;
    }
    // "2pm Pacific", "9:00 AM (Eastern)": the region's name alone, right after a clock.
    const auto endsClock = [&](std::size_t k) { return tokens[k].isNumber() || tokens[k].is("pm") || tokens[k].is("am"); };
    const bool bracketed = i > 1 && tokens[i - 1].isSymbol('(') && endsClock(i - 2);
    const bool afterTime = (i > 0 && endsClock(i - 1)) || bracketed;
    static constexpr std::pair<std::string_view, std::string_view> kRegions[] = {
        {"eastern", "America/New_York"},
        {"central", "America/Chicago"},
        {"mountain", "America/Denver"},
        {"pacific", "America/Los_Angeles"},
    };
    for (const auto& [name, zone] : kRegions) {
        if (afterTime && tokens[i].is(name)) {
            const bool closed = bracketed && i + 1 < tokens.size() && tokens[i + 1].isSymbol(')');
            return ZoneMention{std::string(zone), bracketed ? i - 1 : i, closed ? i + 2 : i + 1};
        }
    }
    return std::nullopt;
}

// A place, then the word for its time: "Berlin time", "New York time", "UK time", "deutscher
// Zeit", "Berliner Zeit", "San Francisco Ortszeit".
std::optional<ZoneMention> placeThenTime(std::string_view /*text*/, const Tokens& tokens,
                                         const Lexicon& lexicon, std::size_t i)
{
    for (std::size_t count = 3; count >= 1; --count) {
        std::size_t at[3];
        const auto end = wordsEnd(tokens, i, count, at);
        if (!end || *end >= tokens.size() || !lexicon.inList(*end, WordList::timeAfterPlace)) {
            continue;
        }
        const std::string place = joinedWords(tokens, at, count);
        auto zone = zoneOfPlace(place);
        // "Berliner", "New Yorker": the city's adjective.
        if (!zone && place.size() > 2 && place.ends_with("er") && tokens[*end].is("zeit")) {
            zone = zoneOfPlace(place.substr(0, place.size() - 2));
        }
        if (zone) {
            return ZoneMention{std::move(*zone), i, *end + 1};
        }
    }
    return std::nullopt;
}

// The word for a place's time, then the place: "heure de Paris", "heure française", "hora de
// Londres", "hora peninsular", "Ortszeit San Francisco", "Ortszeit (New York)". Token i is a
// word of the lexicon's timeBeforePlace list.
std::optional<ZoneMention> timeThenPlace(std::string_view /*text*/, const Tokens& tokens,
                                         const Lexicon& /*lexicon*/, std::size_t i)
{
    std::size_t at = i + 1;
    const auto skip = [&](std::initializer_list<std::string_view> words) {
        for (std::string_view skipped : words) {
            if (at < tokens.size() && tokens[at].is(skipped)) {
                ++at;
                return;
            }
        }
    };
    skip({"locale", "local"});
    skip({"de", "d", "du", "del", "in", "("});
    skip({"'", "\xE2\x80\x99"});
    for (std::size_t count = 3; count >= 1; --count) {
        if (const auto words = wordsAt(tokens, at, count)) {
            if (auto zone = zoneOfPlace(words->text)) {
                const bool closed = words->end < tokens.size() && tokens[words->end].isSymbol(')');
                return ZoneMention{std::move(*zone), i, closed ? words->end + 1 : words->end};
            }
        }
    }
    return std::nullopt;
}

using ZoneForm = std::optional<ZoneMention> (*)(std::string_view, const Tokens&, const Lexicon&, std::size_t);

// How far after a place its word for the time may stand: three words and the marks between them.
constexpr std::size_t kTimeWordReach = 6;

// The ways a zone is written, tried in order at each word.
constexpr ZoneForm kWordForms[] = {
    areaId,         // "Europe/Berlin"
    utcOffset,      // "UTC+2", "GMT-5"
    abbreviation,   // "EST", "CET"
    namedZone,      // "Eastern Time", "2pm Pacific"
    placeThenTime,  // "Berlin time", "deutscher Zeit"
    timeThenPlace,  // "heure de Paris", "Ortszeit San Francisco"
};

constexpr unsigned formBit(ZoneForm form)
{
    for (unsigned k = 0; k < std::size(kWordForms); ++k) {
        if (kWordForms[k] == form) {
            return 1U << k;
        }
    }
    return 0;
}

// The forms of kWordForms that can match at a word, one formBit each, from what the word shows
// without a form's lookups: an id starts with a capital and has its "/" glued on, an abbreviation
// is in capitals or one capital letter, an offset in capitals; names start with one of their
// first words, a place is followed soon after by its word for the time, and that word may come
// first. Nearly every word is a lowercase one that starts none.
unsigned formsThatMayStart(const Tokens& tokens, std::uint32_t lists, std::size_t i, bool timeWordNear)
{
    const Token& word = tokens[i];
    unsigned forms = 0;
    if (word.capitalized) {
        if (word.spaceBefore && i + 1 < tokens.size() && tokens[i + 1].begin == word.end && tokens[i + 1].isSymbol('/')) {
            forms |= formBit(areaId);
        }
        if (word.upperCase || word.end - word.begin == 1) {
            forms |= formBit(abbreviation);
        }
        if (word.upperCase) {
            forms |= formBit(utcOffset);
        }
    }
    if (timeWordNear) {
        forms |= formBit(placeThenTime);
    }
    if ((lists & Lexicon::listBit(WordList::zoneNameStart)) != 0) {
        forms |= formBit(namedZone);
    }
    if ((lists & Lexicon::listBit(WordList::timeBeforePlace)) != 0) {
        forms |= formBit(timeThenPlace);
    }
    return forms;
}

}  // namespace

std::optional<ZoneMention> findTimeZone(std::string_view text, const Tokens& tokens, const Lexicon& lexicon)
{
    return findTimeZoneIn(text, tokens, lexicon, 0, tokens.size());
}

std::optional<ZoneMention> findTimeZoneIn(std::string_view text, const Tokens& tokens, const Lexicon& lexicon,
                                          std::size_t from, std::size_t to)
{
    static_assert(Lexicon::kZoneReach == kTimeWordReach);
    constexpr std::uint32_t zoneLists =
        Lexicon::listBit(WordList::zoneNameStart) | Lexicon::listBit(WordList::timeBeforePlace);
    // The lexicon marks the tokens where some form may start; nearly every token is none.
    constexpr std::uint8_t zoneHints = Lexicon::kMayStartZone | Lexicon::kBeforePlaceTime;
    const std::size_t end = std::min(to, tokens.size());
    for (std::size_t i = lexicon.nextHint(from, zoneHints); i < end; i = lexicon.nextHint(i + 1, zoneHints)) {
        const Token& token = tokens[i];
        if (token.kind == Token::Kind::symbol) {
            // An offset glued to a clock starts at its sign, a label at its bracket.
            const char symbol = token.text.size() == 1 ? token.text[0] : '\0';
            if (symbol == '+' || symbol == '-') {
                if (auto offset = offsetAfterClock(tokens, i)) {
                    return offset;
                }
            } else if (symbol == '(') {
                if (auto label = invitationLabel(text, tokens, lexicon, i)) {
                    return label;
                }
            }
            continue;
        }
        if (!token.isWord()) {
            continue;
        }
        // A word for a place's time within reach after the word.
        const bool timeWordNear = (lexicon.hintsAt(i) & Lexicon::kBeforePlaceTime) != 0;
        const std::uint32_t lists = lexicon.listsAt(i);
        if (!token.capitalized && !timeWordNear && (lists & zoneLists) == 0) {
            continue;
        }
        const unsigned forms = formsThatMayStart(tokens, lists, i, timeWordNear);
        for (unsigned k = 0; k < std::size(kWordForms) && forms >> k != 0; ++k) {
            if ((forms >> k & 1U) == 0) {
                continue;
            }
            if (auto zone = kWordForms[k](text, tokens, lexicon, i)) {
                return zone;
            }
        }
    }
    return std::nullopt;
}

}  // namespace plumcrest::extraction
