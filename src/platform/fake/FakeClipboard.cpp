#include "platform/fake/FakeClipboard.h"

#include <algorithm>

namespace plumcrest {

void FakeClipboard::setContents(ClipboardSnapshot contents)
{
    m_contents = std::move(contents);
    ++m_changeCount;
}

std::optional<std::string> FakeClipboard::text()
{
    const auto found = std::find_if(m_contents.formats.begin(), m_contents.formats.end(),
                                    [](const auto& format) { return format.first == plainTextType; });
    if (found == m_contents.formats.end()) {
        return std::nullopt;
    }
    return found->second;
}

void FakeClipboard::restore(const ClipboardSnapshot& snapshot)
{
    ++m_restoreCount;
    setContents(snapshot);
}

}  // namespace plumcrest
