#include "platform/linux/CalendarFile.h"

#include "model/PlatformFailure.h"
#include "model/UnicodeText.h"
#include "platform/linux/CalendarLines.h"
#include "platform/linux/CalendarSplice.h"
#include "platform/linux/IcalPointers.h"

#include <plumcrest/BuildConfig.h>

#include <unicode/timezone.h>
#include <unicode/unistr.h>
#include <unicode/vtzone.h>

#include <QString>
#include <QUuid>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace plumcrest {

namespace {

std::string unwritableZone(const std::string& zoneId)
{
    return CalendarFile::tr("The time zone \u201c%1\u201d cannot be written to a calendar.")
        .arg(QString::fromStdString(zoneId))
        .toStdString();
}

constexpr int kLatestYear = 9999;

// Custom ids such as "GMT+5" are refused: only the time-zone database's own names are written.
void checkSystemZone(const std::string& zoneId)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    UBool isSystemId = false;
    icu::TimeZone::getCanonicalID(icu::UnicodeString::fromUTF8(zoneId), canonical, isSystemId, status);
    if (U_FAILURE(status) || !isSystemId) {
        throw PlatformFailure(
            CalendarFile::tr("Unknown time zone \u201c%1\u201d.").arg(QString::fromStdString(zoneId)).toStdString());
    }
}

// ICU 72 writes its rule version as a bare "Europe/Berlin[2022e]" line where an X-TZINFO
// property was meant; only lines with a property name are kept.
bool isContentLine(std::string_view line)
{
    const std::size_t nameEnd = line.find_first_of(":;");
    if (nameEnd == 0 || nameEnd == std::string_view::npos) {
        return false;
    }
    return std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(nameEnd),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; });
}

// The zone's whole rule history as ICU writes it, TZID the IANA identifier. libical 3.0's own
// zones are named with a "/freeassociation.sourceforge.net/" prefix that cannot be switched off,
// and their RRULEs end in UTC UNTIL values that some readers (python3-icalendar 4) reject.
IcalComponentPtr ianaTimeZoneComponent(const std::string& zoneId)
{
    checkSystemZone(zoneId);
    const std::unique_ptr<icu::VTimeZone> vtimezone(
        icu::VTimeZone::createVTimeZoneByID(icu::UnicodeString::fromUTF8(zoneId)));
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString written;
    if (vtimezone) {
        vtimezone->write(written, status);
    }
    std::string utf8;
    written.toUTF8String(utf8);
    std::string text;
    std::size_t start = 0;
    while (start < utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        end = end == std::string::npos ? utf8.size() : end;
        std::string_view line(utf8.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (isContentLine(line) || (!line.empty() && line.front() == ' ')) {
            text.append(line).append("\r\n");
        }
        start = end + 1;
    }
    IcalComponentPtr component(U_SUCCESS(status) ? icalparser_parse_string(text.c_str()) : nullptr);
    if (!component || icalcomponent_isa(component.get()) != ICAL_VTIMEZONE_COMPONENT
        || icalcomponent_count_errors(component.get()) != 0) {
        throw PlatformFailure(unwritableZone(zoneId));
    }
    return component;
}

IcalTimeZonePtr ianaTimeZone(const std::string& zoneId)
{
    IcalTimeZonePtr zone(icaltimezone_new());
    if (icaltimezone_set_component(zone.get(), ianaTimeZoneComponent(zoneId).release()) == 0) {
        throw PlatformFailure(unwritableZone(zoneId));
    }
    return zone;
}

time_t wholeSeconds(double millis)
{
    if (!std::isfinite(millis)) {
        throw PlatformFailure(CalendarFile::tr("The event has no valid date.").toStdString());
    }
    return static_cast<time_t>(std::floor(millis / 1000.0));
}

icaltimetype timeIn(double millis, icaltimezone* zone)
{
    icaltimetype time = icaltime_from_timet_with_zone(wholeSeconds(millis), 0, zone);
    time.zone = zone;
    if (time.year < 0 || time.year > kLatestYear) {
        throw PlatformFailure(CalendarFile::tr("The event's date cannot be written to a calendar.").toStdString());
    }
    return time;
}

icalproperty* dateTimeProperty(icalproperty_kind kind, double millis, icaltimezone* zone, const std::string& zoneId)
{
    icalproperty* property = icalproperty_new(kind);
    icalproperty_set_value(property, icalvalue_new_datetime(timeIn(millis, zone)));
    if (zone != icaltimezone_get_utc_timezone()) {
        icalproperty_add_parameter(property, icalparameter_new_tzid(zoneId.c_str()));
    }
    return property;
}

// libical skips text before the first and after the last component without an error; such a
// file is refused rather than changed without anyone noticing that text.
bool isFramedAsOneCalendar(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (const CalendarLines::Line& line : CalendarLines::of(text)) {
        const std::string_view content = CalendarLines::content(text, line);
        if (!CalendarLines::isBlank(content)) {
            lines.push_back(content);
        }
    }
    const auto isBoundary = [](std::string_view line, std::string_view keyword) {
        return CalendarLines::name(line) == keyword && CalendarLines::componentName(line) == "VCALENDAR";
    };
    return !lines.empty() && isBoundary(lines.front(), "BEGIN") && isBoundary(lines.back(), "END");
}

// libical recurses once per nesting level when it reads, writes and frees a calendar.
bool nestsTooDeep(std::string_view text)
{
    CalendarLines::Nesting nesting;
    for (const CalendarLines::Line& line : CalendarLines::of(text)) {
        nesting.follow(CalendarLines::content(text, line));
        if (nesting.depth() > CalendarFile::kDeepestNesting) {
            return true;
        }
    }
    return false;
}

std::size_t characterStart(std::string_view content, std::size_t at)
{
    constexpr int kLongestContinuation = 3;
    for (int back = 0; back < kLongestContinuation && at > 1 && (static_cast<unsigned char>(content[at]) & 0xC0) == 0x80;
         ++back) {
        --at;
    }
    return at;
}

// libical's reading takes time quadratic in the length of a physical line, and linear once the
// line is folded; reading joins folded lines again, so the copy means the same. Written in
// place, as a long line is many pieces.
std::string foldedForReading(std::string_view text)
{
    constexpr std::size_t kOctets = 75;
    constexpr std::string_view kFold = "\r\n ";
    // A piece is at least kOctets - 4 octets: 74 after the first, less at most 3 of a character.
    std::string folded(text.size() + (text.size() / (kOctets - 4) + 1) * kFold.size(), '\0');
    char* out = folded.data();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t feed = text.find('\n', start);
        std::size_t end = feed == std::string_view::npos ? text.size() : feed + 1;
        std::string_view rest = text.substr(start, end - start);
        for (std::size_t width = kOctets; rest.size() > width + 2; width = kOctets - 1) {
            const std::size_t cut = characterStart(rest, width);
            std::memcpy(out, rest.data(), cut);
            std::memcpy(out + cut, kFold.data(), kFold.size());
            out += cut + kFold.size();
            rest.remove_prefix(cut);
        }
        std::memcpy(out, rest.data(), rest.size());
        out += rest.size();
        start = end;
    }
    folded.resize(static_cast<std::size_t>(out - folded.data()));
    return folded;
}

IcalComponentPtr newCalendar()
{
    IcalComponentPtr calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    const std::string prodid = "-//Plumcrest//Plumcrest " + std::string(build::kVersion) + "//EN";
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(prodid.c_str()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    return calendar;
}

bool hasErrorType(icalproperty* note, icalparameter_xlicerrortype wanted)
{
    icalparameter* type = icalproperty_get_first_parameter(note, ICAL_XLICERRORTYPE_PARAMETER);
    return type != nullptr && icalparameter_get_xlicerrortype(type) == wanted;
}

bool isIanaToken(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
    });
}

// What libical notes about a file that is nonetheless a sound calendar: a property written
// with an empty value ("LOCATION:"), which says nothing, and a property of a later standard
// whose well-formed name libical does not know. The file's bytes are kept either way.
bool isHarmless(icalproperty* note)
{
    const char* text = icalproperty_get_xlicerror(note);
    const std::string_view message = text != nullptr ? text : "";
    constexpr std::string_view kUnknownName = "Parse error in property name: ";
    return (hasErrorType(note, ICAL_XLICERRORTYPE_VALUEPARSEERROR) && message.starts_with("No value for "))
        || (hasErrorType(note, ICAL_XLICERRORTYPE_PROPERTYPARSEERROR) && message.starts_with(kUnknownName)
            && isIanaToken(message.substr(kUnknownName.size())));
}

bool isKnownComponent(icalcomponent* component)
{
    const icalcomponent_kind kind = icalcomponent_isa(component);
    return kind != ICAL_NO_COMPONENT && kind != ICAL_X_COMPONENT;
}

// Components libical does not know (X- ones, newer standards', misspelled ones) are not
// interpreted here, and stay in the file byte for byte, so what libical notes in them does
// not count. The recursion is bounded by the nesting checked before parsing.
int readingErrors(icalcomponent* component)
{
    int errors = 0;
    for (icalproperty* note = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY); note != nullptr;
         note = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY)) {
        errors += isHarmless(note) ? 0 : 1;
    }
    for (icalcomponent* child = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); child != nullptr;
         child = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
        errors += isKnownComponent(child) ? readingErrors(child) : 0;
    }
    return errors;
}

[[noreturn]] void refuseUnreadable(const std::string& fileName)
{
    throw PlatformFailure(
        CalendarFile::tr("The calendar file %1 cannot be read as an iCalendar file; it was left unchanged.")
            .arg(QString::fromStdString(fileName))
            .toStdString());
}

IcalComponentPtr readCalendar(std::string_view text, const std::string& fileName)
{
    if (!isFramedAsOneCalendar(text)) {
        refuseUnreadable(fileName);
    }
    if (nestsTooDeep(text)) {
        throw PlatformFailure(
            CalendarFile::tr("The calendar file %1 nests components more than %2 levels deep; it was left unchanged.")
                .arg(QString::fromStdString(fileName))
                .arg(CalendarFile::kDeepestNesting)
                .toStdString());
    }
    IcalComponentPtr calendar(icalparser_parse_string(foldedForReading(text).c_str()));
    if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT || readingErrors(calendar.get()) != 0) {
        refuseUnreadable(fileName);
    }
    return calendar;
}

bool hasEvent(icalcomponent* calendar, std::string_view uid)
{
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const char* own = icalcomponent_get_uid(event);
        if (own != nullptr && uid == own) {
            return true;
        }
    }
    return false;
}

bool hasTimeZone(icalcomponent* calendar, const std::string& zoneId)
{
    for (icalcomponent* zone = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT); zone != nullptr;
         zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
        icalproperty* tzid = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
        if (tzid != nullptr && zoneId == icalproperty_get_tzid(tzid)) {
            return true;
        }
    }
    return false;
}

// An empty text property is left out: libical cannot read "LOCATION:" back.
void addTextProperty(icalcomponent* vevent, icalproperty* (*make)(const char*), std::string_view text)
{
    const std::string cleaned = CalendarFile::cleanedText(text);
    if (!cleaned.empty()) {
        icalcomponent_add_property(vevent, make(cleaned.c_str()));
    }
}

IcalComponentPtr eventComponentIn(const CalendarEvent& event, std::string_view uid, double stampMillis)
{
    icaltimezone* utc = icaltimezone_get_utc_timezone();
    const bool isUtc = CalendarFile::isUtcZone(event.timeZone);
    const IcalTimeZonePtr own = isUtc ? nullptr : ianaTimeZone(event.timeZone);
    icaltimezone* zone = isUtc ? utc : own.get();

    IcalComponentPtr component(icalcomponent_new_vevent());
    icalcomponent* vevent = component.get();
    icalcomponent_add_property(vevent, icalproperty_new_uid(std::string(uid).c_str()));
    icalcomponent_add_property(vevent, icalproperty_new_dtstamp(timeIn(stampMillis, utc)));
    icalcomponent_add_property(vevent, dateTimeProperty(ICAL_DTSTART_PROPERTY, event.startDate, zone, event.timeZone));
    icalcomponent_add_property(vevent, dateTimeProperty(ICAL_DTEND_PROPERTY, event.endDate, zone, event.timeZone));
    addTextProperty(vevent, icalproperty_new_summary, event.title);
    addTextProperty(vevent, icalproperty_new_location, event.location);
    addTextProperty(vevent, icalproperty_new_description, event.notes);
    return component;
}

}  // namespace

std::string CalendarFile::cleanedText(std::string_view text)
{
    if (!isValidUtf8(text)) {
        throw PlatformFailure(tr("The event's text is not valid UTF-8.").toStdString());
    }
    std::string cleaned;
    cleaned.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            cleaned += '\n';
        } else if (c == '\n' || c == '\t' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)) {
            cleaned += c;
        }
    }
    return cleaned;
}

std::string CalendarFile::newEventUid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + "@plumcrest";
}

double CalendarFile::nowMillis()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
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
    return icalText(eventComponentIn(event, uid, stampMillis).get());
}

std::string CalendarFile::timeZoneComponent(const std::string& zoneId)
{
    return icalText(ianaTimeZoneComponent(zoneId).get());
}

// libical judges the calendar with the new components in place, so the file's own content is
// parsed once per save; only the first event in a zone the file lacks takes a second parse.
std::string CalendarFile::withEvent(std::string_view existing, const CalendarEvent& event, std::string_view uid,
                                    double stampMillis, const std::string& fileName)
{
    const std::string eventText = icalText(eventComponentIn(event, uid, stampMillis).get());
    const std::string newFile = CalendarLines::isBlank(existing) ? icalText(newCalendar().get()) : std::string();
    const std::string_view base = newFile.empty() ? existing : newFile;
    const auto withComponents = [&](const std::string& components) {
        std::optional<std::string> text = CalendarSplice::inserted(base, components);
        if (!text) {
            refuseUnreadable(fileName);
        }
        return std::move(*text);
    };
    std::string text = withComponents(eventText);
    IcalComponentPtr calendar = readCalendar(text, fileName);
    if (!isUtcZone(event.timeZone) && !hasTimeZone(calendar.get(), event.timeZone)) {
        // Readers that take a file in one pass want a zone before the events that use it.
        text = withComponents(timeZoneComponent(event.timeZone) + eventText);
        calendar = readCalendar(text, fileName);
    }
    if (!hasEvent(calendar.get(), uid)) {
        refuseUnreadable(fileName);
    }
    return text;
}

}  // namespace plumcrest
