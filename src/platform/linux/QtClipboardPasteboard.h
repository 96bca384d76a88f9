#pragma once

#include "platform/Pasteboard.h"

#include <QObject>

namespace plumcrest::platform::linux_x11 {

// The desktop's CLIPBOARD through QClipboard; the change counter follows QClipboard's change
// signal, which Qt raises for every new owner (XFixes) and for our own writes.
class QtClipboardPasteboard : public QObject, public Pasteboard {
    Q_OBJECT

public:
    explicit QtClipboardPasteboard(QObject* parent = nullptr);

    std::optional<std::string> string() override;
    std::int64_t changeCount() override { return m_changeCount; }
    void clearContents() override;
    bool setString(const std::string& text) override;
    PasteboardSnapshot snapshot() override;
    void restore(const PasteboardSnapshot& snapshot) override;

private:
    std::int64_t m_changeCount = 0;
};

}  // namespace plumcrest::platform::linux_x11
