#include "platform/linux/CalendarLines.h"

#include <algorithm>
#include <cctype>

namespace plumcrest {

std::vector<CalendarLines::Line> CalendarLines::of(std::string_view text)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t feed = text.find('\n', start);
        Line line;
        line.begin = start;
        line.end = feed == std::string_view::npos ? text.size() : feed + 1;
        line.contentEnd = feed == std::string_view::npos ? text.size() : feed;
        if (line.contentEnd > start && feed != std::string_view::npos && text[line.contentEnd - 1] == '\r') {
            --line.contentEnd;
        }
        lines.push_back(line);
        start = line.end;
    }
    return lines;
}

std::string_view CalendarLines::content(std::string_view text, const Line& line)
{
    return text.substr(line.begin, line.contentEnd - line.begin);
}

bool CalendarLines::isBlank(std::string_view content)
{
    return std::all_of(content.begin(), content.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

bool CalendarLines::isContinuation(std::string_view content)
{
    return !content.empty() && (content.front() == ' ' || content.front() == '\t');
}

std::string CalendarLines::name(std::string_view content)
{
    if (isContinuation(content)) {
        return {};
    }
    std::string name;
    for (const char c : content.substr(0, content.find_first_of(":;"))) {
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

std::string_view CalendarLines::value(std::string_view content)
{
    bool quoted = false;
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content[i] == '"') {
            quoted = !quoted;
        } else if (content[i] == ':' && !quoted) {
            return content.substr(i + 1);
        }
    }
    return {};
}

std::string CalendarLines::componentName(std::string_view content)
{
    std::string name;
    for (const char c : value(content)) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return name;
}

void CalendarLines::Nesting::follow(std::string_view content)
{
    const std::string keyword = name(content);
    if (keyword == "BEGIN") {
        m_open.push_back(componentName(content));
    } else if (keyword == "END" && !m_open.empty() && m_open.back() == componentName(content)) {
        m_open.pop_back();
    }
}

}  // namespace plumcrest
