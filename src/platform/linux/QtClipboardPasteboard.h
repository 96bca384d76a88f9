#pragma once

#include "platform/Pasteboard.h"
#include "platform/linux/SelectionReader.h"

#include <QObject>

namespace plumcrest::x11 {

// The desktop's CLIPBOARD through QClipboard; the change counter follows QClipboard's change
// signal, which Qt raises for every new owner (XFixes) and for our own writes.
//
// Qt waits seconds for each format of an owner that does not answer, so the owner is first asked
// for its formats on a connection of our own with a short limit; one that stays silent counts as
// an empty clipboard.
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
    bool ownerAnswers();

    SelectionReader m_reader;
    std::int64_t m_changeCount = 0;
};

}  // namespace plumcrest::x11
