#include "app/cli/Streams.h"

#include "app/cli/TerminalText.h"

#include <istream>
#include <ostream>

namespace plumcrest::cli {

std::optional<std::string> readAtMost(std::istream& in, std::size_t limit)
{
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > limit) {
            return std::nullopt;
        }
    }
    return text;
}

void writeLine(std::ostream& stream, std::string_view text)
{
    stream << forTerminal(text) << '\n';
}

}  // namespace plumcrest::cli
