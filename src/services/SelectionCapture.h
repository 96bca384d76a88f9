#pragma once

#include "platform/Clipboard.h"
#include "platform/CopyKeystroke.h"
#include "platform/SelectionSource.h"

#include <QCoroTask>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace plumcrest {

// Reads the text the user has highlighted in the active application: from the selection source
// first, then by a copy keystroke through the clipboard, which it puts back as it was.
class SelectionCapture {
public:
    // How long the application may take to put the copied text on the clipboard; only a copy
    // that never comes waits this long.
    static constexpr std::chrono::milliseconds kCopyTimeout{500};
    // How often the clipboard's change counter is looked at while waiting for the copy.
    static constexpr std::chrono::milliseconds kCopyPollInterval{2};

    // The ports must outlive this object.
    SelectionCapture(SelectionSource& selection, Clipboard& clipboard, CopyKeystroke& copyKeystroke);

    // The trimmed, non-empty selection (UTF-8). Throws AppError::missingSelection() or
    // AppError::clipboardAccess(); PlatformFailure when this object goes away during a wait.
    QCoro::Task<std::string> captureSelectedText();

    bool selectionAccessAllowed();
    SelectionSource::Reach selectionReach() { return m_selection.reach(); }

private:
    // True once the clipboard's contents differ from those counted at `since`, false when the
    // timeout passed first.
    QCoro::Task<bool> clipboardChanged(std::int64_t since, std::weak_ptr<bool> alive);
    static std::optional<std::string> usableText(const SelectionSource::Reading& reading);

    SelectionSource& m_selection;
    Clipboard& m_clipboard;
    CopyKeystroke& m_copyKeystroke;
    // Expires with this object, so a capture suspended in a wait knows not to touch it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace plumcrest
