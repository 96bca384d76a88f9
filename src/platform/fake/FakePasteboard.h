#pragma once

#include "platform/Pasteboard.h"

namespace plumcrest {

// A clipboard in memory; every write, clear and restore counts as one change.
class FakePasteboard : public Pasteboard {
public:
    static constexpr const char* plainTextType = "text/plain;charset=utf-8";

    // Puts the formats on the clipboard as another program would.
    void setContents(PasteboardSnapshot contents);
    const PasteboardSnapshot& contents() const { return m_contents; }
    int restoreCount() const { return m_restoreCount; }

    std::optional<std::string> string() override;
    std::int64_t changeCount() override { return m_changeCount; }
    void clearContents() override;
    bool setString(const std::string& text) override;
    PasteboardSnapshot snapshot() override { return m_contents; }
    void restore(const PasteboardSnapshot& snapshot) override;

private:
    PasteboardSnapshot m_contents;
    std::int64_t m_changeCount = 0;
    int m_restoreCount = 0;
};

}  // namespace plumcrest
