#include "platform/linux/CalendarFile.h"

#include "model/PlatformFailure.h"
#include "model/UnicodeText.h"

#include <plumcrest/BuildConfig.h>

#include <unicode/gregocal.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>
#include <unicode/vtzone.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace plumcrest {

namespace {

constexpr std::size_t kMaxLineOctets = 75;
constexpr std::string_view kCrlf = "\r\n";

bool isUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The zone as the time-zone database knows it; custom ids such as "GMT+5" are refused.
std::unique_ptr<icu::TimeZone> systemZone(const std::string& zoneId)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    UBool isSystemId = false;
    icu::TimeZone::getCanonicalID(icu::UnicodeString::fromUTF8(zoneId), canonical, isSystemId, status);
    if (U_FAILURE(status) || !isSystemId) {
        throw PlatformFailure("Unknown time zone \"" + zoneId + "\".");
    }
    return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId)));
}

double wholeSeconds(double millis)
{
    if (!std::isfinite(millis)) {
        throw PlatformFailure("The event has no valid date.");
    }
    return std::floor(millis / 1000.0) * 1000.0;
}

// "yyyyMMdd'T'HHmmss" of the instant in `zone`.
std::string dateTimeText(double millis, const icu::TimeZone& zone)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar calendar(zone, status);
    calendar.setTime(wholeSeconds(millis), status);
    const int year = calendar.get(UCAL_EXTENDED_YEAR, status);
    const int month = calendar.get(UCAL_MONTH, status) + 1;
    const int day = calendar.get(UCAL_DATE, status);
    const int hour = calendar.get(UCAL_HOUR_OF_DAY, status);
    const int minute = calendar.get(UCAL_MINUTE, status);
    const int second = calendar.get(UCAL_SECOND, status);
    if (U_FAILURE(status) || year < 0 || year > 9999) {
        throw PlatformFailure("The event's date cannot be written to a calendar file.");
    }
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", year, month, day, hour, minute, second);
    return text;
}

std::string utcDateTimeText(double millis)
{
    const std::unique_ptr<icu::TimeZone> utc(icu::TimeZone::createTimeZone("Etc/UTC"));
    return dateTimeText(millis, *utc) + "Z";
}

std::string dateTimeProperty(std::string_view name, double millis, const std::string& zoneId)
{
    if (CalendarFile::isUtcZone(zoneId)) {
        return std::string(name) + ":" + utcDateTimeText(millis);
    }
    const std::unique_ptr<icu::TimeZone> zone = systemZone(zoneId);
    return std::string(name) + ";TZID=" + zoneId + ":" + dateTimeText(millis, *zone);
}

std::string textProperty(std::string_view name, std::string_view value)
{
    return CalendarFile::foldedLine(std::string(name) + ":" + CalendarFile::escapedText(value));
}

// Content lines with folding undone and line ends removed.
std::vector<std::string> unfoldedLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!lines.empty() && !line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            lines.back().append(line.substr(1));
        } else {
            lines.emplace_back(line);
        }
        start = end + 1;
    }
    return lines;
}

// ICU 72 writes its rule version as a bare "Europe/Berlin[2022e]" line where an X-TZINFO
// property was meant; readers reject such lines, so only lines with a property name are kept.
bool isContentLine(std::string_view line)
{
    const std::size_t nameEnd = line.find_first_of(":;");
    if (nameEnd == 0 || nameEnd == std::string_view::npos) {
        return false;
    }
    for (const char c : line.substr(0, nameEnd)) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) {
            return false;
        }
    }
    return true;
}

bool hasTimeZoneComponent(std::string_view calendarText, const std::string& zoneId)
{
    bool inTimeZone = false;
    for (const std::string& line : unfoldedLines(calendarText)) {
        if (line == "BEGIN:VTIMEZONE") {
            inTimeZone = true;
        } else if (line == "END:VTIMEZONE") {
            inTimeZone = false;
        } else if (inTimeZone && line == "TZID:" + zoneId) {
            return true;
        }
    }
    return false;
}

// Offset of the line that starts with `line` (a whole physical line), or npos.
std::size_t findLine(std::string_view text, std::string_view line, bool last)
{
    auto matchesAt = [&](std::size_t at) {
        if (text.compare(at, line.size(), line) != 0) {
            return false;
        }
        const std::size_t after = at + line.size();
        return after == text.size() || text[after] == '\r' || text[after] == '\n';
    };
    auto startsLine = [&](std::size_t at) { return at == 0 || text[at - 1] == '\n'; };
    std::size_t at = last ? text.rfind(line) : text.find(line);
    while (at != std::string_view::npos) {
        if (startsLine(at) && matchesAt(at)) {
            return at;
        }
        if (last) {
            if (at == 0) {
                break;
            }
            at = text.rfind(line, at - 1);
        } else {
            at = text.find(line, at + 1);
        }
    }
    return std::string_view::npos;
}

std::string calendarHeader()
{
    std::string header;
    header += "BEGIN:VCALENDAR\r\n";
    header += "VERSION:2.0\r\n";
    header += CalendarFile::foldedLine("PRODID:-//Plumcrest//Plumcrest " + std::string(build::kVersion) + "//EN");
    header += "CALSCALE:GREGORIAN\r\n";
    return header;
}

}  // namespace

std::string CalendarFile::escapedText(std::string_view text)
{
    if (!isValidUtf8(text)) {
        throw PlatformFailure("The event's text is not valid UTF-8.");
    }
    std::string escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case ';':
            escaped += "\\;";
            break;
        case ',':
            escaped += "\\,";
            break;
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            escaped += "\\n";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += c;
            break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
                escaped += c;
            }
        }
    }
    return escaped;
}

std::string CalendarFile::foldedLine(std::string_view line)
{
    std::string folded;
    folded.reserve(line.size() + line.size() / 70 * 3 + 2);
    std::size_t limit = kMaxLineOctets;
    while (line.size() > limit) {
        std::size_t cut = limit;
        while (cut > 0 && isUtf8Continuation(line[cut])) {
            --cut;
        }
        folded.append(line.substr(0, cut));
        folded.append(kCrlf);
        folded.push_back(' ');
        line.remove_prefix(cut);
        limit = kMaxLineOctets - 1;
    }
    folded.append(line);
    folded.append(kCrlf);
    return folded;
}

bool CalendarFile::isUtcZone(const std::string& zoneId)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    UBool isSystemId = false;
    icu::TimeZone::getCanonicalID(icu::UnicodeString::fromUTF8(zoneId), canonical, isSystemId, status);
    return U_SUCCESS(status) && isSystemId && (canonical == u"Etc/UTC" || canonical == u"Etc/GMT");
}

std::string CalendarFile::eventComponent(const CalendarEvent& event, std::string_view uid, double stampMillis)
{
    std::string component = "BEGIN:VEVENT\r\n";
    component += foldedLine("UID:" + std::string(uid));
    component += foldedLine("DTSTAMP:" + utcDateTimeText(stampMillis));
    component += foldedLine(dateTimeProperty("DTSTART", event.startDate, event.timeZone));
    component += foldedLine(dateTimeProperty("DTEND", event.endDate, event.timeZone));
    component += textProperty("SUMMARY", event.title);
    component += textProperty("LOCATION", event.location);
    component += textProperty("DESCRIPTION", event.notes);
    component += "END:VEVENT\r\n";
    return component;
}

std::string CalendarFile::timeZoneComponent(const std::string& zoneId)
{
    systemZone(zoneId);
    const std::unique_ptr<icu::VTimeZone> vtimezone(
        icu::VTimeZone::createVTimeZoneByID(icu::UnicodeString::fromUTF8(zoneId)));
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString written;
    if (vtimezone) {
        vtimezone->write(written, status);
    }
    if (!vtimezone || U_FAILURE(status)) {
        throw PlatformFailure("The time zone \"" + zoneId + "\" cannot be written to a calendar file.");
    }
    std::string utf8;
    written.toUTF8String(utf8);
    std::string component;
    for (const std::string& line : unfoldedLines(utf8)) {
        if (isContentLine(line)) {
            component += foldedLine(line);
        }
    }
    return component;
}

std::string CalendarFile::withEvent(std::string_view existing, const CalendarEvent& event, std::string_view uid,
                                    double stampMillis)
{
    const std::string eventText = eventComponent(event, uid, stampMillis);
    const bool needsZone = !isUtcZone(event.timeZone);
    if (existing.empty()) {
        std::string calendar = calendarHeader();
        if (needsZone) {
            calendar += timeZoneComponent(event.timeZone);
        }
        calendar += eventText;
        calendar += "END:VCALENDAR\r\n";
        return calendar;
    }

    const std::size_t end = findLine(existing, "END:VCALENDAR", true);
    const bool endsCalendar = end != std::string_view::npos
        && existing.find_first_not_of("\r\n", end + std::string_view("END:VCALENDAR").size()) == std::string_view::npos;
    if (findLine(existing, "BEGIN:VCALENDAR", false) != 0 || !endsCalendar) {
        throw PlatformFailure("The calendar file is not an iCalendar file; it was left unchanged.");
    }

    std::string calendar(existing.substr(0, end));
    if (needsZone && !hasTimeZoneComponent(existing, event.timeZone)) {
        const std::size_t firstEvent = findLine(calendar, "BEGIN:VEVENT", false);
        calendar.insert(firstEvent == std::string::npos ? calendar.size() : firstEvent,
                        timeZoneComponent(event.timeZone));
    }
    calendar += eventText;
    calendar += "END:VCALENDAR\r\n";
    return calendar;
}

}  // namespace plumcrest
