#include "extraction/TimeZoneFinder.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <memory>
#include <unordered_map>

#include <unicode/strenum.h>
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

std::string toUtf8(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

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

// Folded city name ("new york", "sao paulo") → zone id, built once from ICU's zone list.
const std::unordered_map<std::string, std::string>& zonesByCity()
{
    static const auto table = [] {
        std::unordered_map<std::string, std::string> cities;
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::StringEnumeration> ids(
            icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
        if (U_FAILURE(status) || !ids) {
            return cities;
        }
        while (const icu::UnicodeString* id = ids->snext(status)) {
            if (U_FAILURE(status)) {
                break;
            }
            const std::string zone = toUtf8(*id);
            const auto slash = zone.rfind('/');
            if (slash == std::string::npos) {
                continue;
            }
            std::string city;
            for (char c : zone.substr(slash + 1)) {
                city.push_back(c == '_' ? ' ' : static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c));
            }
            cities.emplace(city, zone);
        }
        return cities;
    }();
    return table;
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
std::optional<ZoneMention> offsetAfterClock(const std::vector<Token>& tokens, std::size_t i)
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

}  // namespace

std::optional<ZoneMention> findTimeZone(std::string_view text, const std::vector<Token>& tokens)
{
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (auto offset = offsetAfterClock(tokens, i)) {
            return offset;
        }
        // Every name below starts with a capital: an area, "UTC", an abbreviation, a city.
        if (!token.isWord() || !token.capitalized) {
            continue;
        }
        const std::string_view written = sourceOf(text, token);
        // Every area is written capitalised and followed at once by "/", which spares nearly
        // every word the comparisons.
        if (token.spaceBefore && i + 1 < tokens.size() && tokens[i + 1].begin == token.end
            && tokens[i + 1].isSymbol('/') && isAreaStart(text, token.begin)) {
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
        }
        if (written == "UTC" || written == "GMT") {
            const std::size_t sign = i + 1;
            if (sign + 1 < tokens.size() && !tokens[sign].spaceBefore && (tokens[sign].isSymbol('+') || tokens[sign].isSymbol('-'))
                && tokens[sign + 1].isNumber() && tokens[sign + 1].digits() <= 4) {
                long value = tokens[sign + 1].value;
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
                if (hours <= 14 && minutes < 60) {
                    return ZoneMention{offsetZone(tokens[sign].isSymbol('+') ? 1 : -1, hours, minutes), i, last};
                }
            }
        }
        const bool capitals = written.size() <= 5
                              && std::all_of(written.begin(), written.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        for (const Abbreviation& abbreviation : capitals ? std::span(abbreviations) : std::span<const Abbreviation>()) {
            if (written == abbreviation.text && (written.size() > 1 || (i > 0 && tokens[i - 1].isNumber()))) {
                return ZoneMention{std::string(abbreviation.zone), i, i + 1};
            }
        }
        // "Berlin time", "New York time".
        for (std::size_t words = 2; words >= 1; --words) {
            if (i + words >= tokens.size() || !tokens[i + words].is("time")) {
                continue;
            }
            std::string city;
            bool allWords = true;
            for (std::size_t w = 0; w < words; ++w) {
                allWords = allWords && tokens[i + w].isWord();
                city += (w > 0 ? " " : "") + tokens[i + w].text;
            }
            const auto& cities = zonesByCity();
            if (auto found = cities.find(city); allWords && found != cities.end()) {
                return ZoneMention{found->second, i, i + words + 1};
            }
        }
    }
    return std::nullopt;
}

}  // namespace plumcrest::extraction
