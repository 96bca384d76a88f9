#include "platform/linux/CalendarSplice.h"

#include "platform/linux/CalendarLines.h"

#include <vector>

namespace plumcrest {

namespace {

std::optional<std::size_t> finalEnd(std::string_view calendar, const std::vector<CalendarLines::Line>& lines)
{
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const std::string_view content = CalendarLines::content(calendar, *line);
        if (CalendarLines::isBlank(content)) {
            continue;
        }
        if (CalendarLines::name(content) == "END" && CalendarLines::componentName(content) == "VCALENDAR") {
            return line->begin;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::string withBareLineFeeds(std::string_view text)
{
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            converted += text[i];
        }
    }
    return converted;
}

// The value of a property with its folded continuation lines joined.
std::string unfoldedValue(std::string_view calendar, const std::vector<CalendarLines::Line>& lines, std::size_t first)
{
    std::string value(CalendarLines::value(CalendarLines::content(calendar, lines[first])));
    for (std::size_t i = first + 1; i < lines.size(); ++i) {
        const std::string_view content = CalendarLines::content(calendar, lines[i]);
        if (!CalendarLines::isContinuation(content)) {
            break;
        }
        value.append(content.substr(1));
    }
    return value;
}

}  // namespace

std::optional<std::string> CalendarSplice::inserted(std::string_view calendar, std::string_view components)
{
    const std::optional<std::size_t> at = finalEnd(calendar, CalendarLines::of(calendar));
    if (!at) {
        return std::nullopt;
    }
    const bool crlf = *at >= 2 && calendar.substr(*at - 2, 2) == "\r\n";
    std::string text;
    text.reserve(calendar.size() + components.size());
    text.append(calendar.substr(0, *at));
    text.append(crlf ? std::string(components) : withBareLineFeeds(components));
    text.append(calendar.substr(*at));
    return text;
}

std::string CalendarSplice::removed(std::string_view calendar, std::string_view uid)
{
    constexpr std::size_t kInsideCalendar = 2;
    const std::vector<CalendarLines::Line> lines = CalendarLines::of(calendar);
    std::string text;
    text.reserve(calendar.size());
    CalendarLines::Nesting nesting;
    std::size_t componentStart = 0;  // offset of the BEGIN line of the component open inside the calendar
    bool matches = false;
    std::size_t kept = 0;  // offset up to which the calendar was copied
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view content = CalendarLines::content(calendar, lines[i]);
        const std::size_t before = nesting.depth();
        nesting.follow(content);
        if (before < kInsideCalendar && nesting.depth() == kInsideCalendar) {
            componentStart = lines[i].begin;
            matches = false;
        } else if (before == kInsideCalendar && nesting.depth() == kInsideCalendar
                   && CalendarLines::name(content) == "UID" && unfoldedValue(calendar, lines, i) == uid) {
            matches = true;
        } else if (before == kInsideCalendar && nesting.depth() < kInsideCalendar && matches) {
            text.append(calendar.substr(kept, componentStart - kept));
            kept = lines[i].end;
            matches = false;
        }
    }
    text.append(calendar.substr(kept));
    return text;
}

}  // namespace plumcrest
