#pragma once

#include "platform/Clipboard.h"
#include "platform/x11/SelectionReader.h"

#include <QObject>

namespace plumcrest::x11 {

// The desktop's CLIPBOARD through QClipboard; the change counter follows QClipboard's change
// signal, which Qt raises for every new owner (XFixes) and for our own writes.
//
// Qt waits seconds for each format of an owner that does not answer, so the owner is first asked
// for its formats on a connection of our own with a short limit; one that stays silent counts as
// an empty clipboard.
class X11Clipboard : public QObject, public Clipboard {
    Q_OBJECT

public:
    explicit X11Clipboard(QObject* parent = nullptr);

    std::optional<std::string> text() override;
    std::int64_t changeCount() override { return m_changeCount; }
    ClipboardSnapshot snapshot() override;
    void restore(const ClipboardSnapshot& snapshot) override;

private:
    bool ownerAnswers();

    SelectionReader m_reader;
    std::int64_t m_changeCount = 0;
};

}  // namespace plumcrest::x11
