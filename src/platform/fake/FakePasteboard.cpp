#include "platform/fake/FakePasteboard.h"

#include <algorithm>

namespace plumcrest {

void FakePasteboard::setContents(PasteboardSnapshot contents)
{
    m_contents = std::move(contents);
    ++m_changeCount;
}

std::optional<std::string> FakePasteboard::string()
{
    const auto found = std::find_if(m_contents.items.begin(), m_contents.items.end(),
                                    [](const auto& item) { return item.first == plainTextType; });
    if (found == m_contents.items.end()) {
        return std::nullopt;
    }
    return found->second;
}

void FakePasteboard::clearContents()
{
    m_contents.items.clear();
    ++m_changeCount;
}

bool FakePasteboard::setString(const std::string& text)
{
    m_contents.items = {{plainTextType, text}};
    ++m_changeCount;
    return true;
}

void FakePasteboard::restore(const PasteboardSnapshot& snapshot)
{
    ++m_restoreCount;
    setContents(snapshot);
}

}  // namespace plumcrest
