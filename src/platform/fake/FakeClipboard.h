#pragma once

#include "platform/Clipboard.h"

namespace plumcrest {

// A clipboard in memory; every write and restore counts as one change.
class FakeClipboard : public Clipboard {
public:
    static constexpr const char* plainTextType = "text/plain;charset=utf-8";

    // Puts the formats on the clipboard as another program would.
    void setContents(ClipboardSnapshot contents);
    const ClipboardSnapshot& contents() const { return m_contents; }
    int restoreCount() const { return m_restoreCount; }

    std::optional<std::string> text() override;
    std::int64_t changeCount() override { return m_changeCount; }
    ClipboardSnapshot snapshot() override { return m_contents; }
    void restore(const ClipboardSnapshot& snapshot) override;

private:
    ClipboardSnapshot m_contents;
    std::int64_t m_changeCount = 0;
    int m_restoreCount = 0;
};

}  // namespace plumcrest
