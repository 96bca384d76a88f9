#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plumcrest {

// Calendar text as its physical lines, each found by offsets into the text, so that changes
// can keep every byte they do not mean to touch. Lines end in LF or CRLF; the last one may
// have no end.
class CalendarLines {
public:
    struct Line {
        std::size_t begin = 0;
        std::size_t contentEnd = 0;  // before the CR LF or LF
        std::size_t end = 0;         // after it
    };

    static std::vector<Line> of(std::string_view text);
    static std::string_view content(std::string_view text, const Line& line);

    static bool isBlank(std::string_view content);
    // A line that begins with a space or a tab continues the one before it (RFC 5545 folding).
    static bool isContinuation(std::string_view content);
    // The property name, upper-cased; empty for a continuation.
    static std::string name(std::string_view content);
    // What follows the first colon outside a quoted parameter value.
    static std::string_view value(std::string_view content);
    // The component name a BEGIN or END line gives, upper-cased and without blanks.
    static std::string componentName(std::string_view content);

    // The components open after each line. An END closes only the component it names, so a
    // stray or misspelled END never makes the nesting look shallower than a reader may take it.
    class Nesting {
    public:
        void follow(std::string_view content);
        std::size_t depth() const { return m_open.size(); }

    private:
        std::vector<std::string> m_open;
    };
};

}  // namespace plumcrest
