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
    static constexpr std::chrono::milliseconds waitBeforeKeystroke{140};
    static constexpr std::chrono::milliseconds waitAfterKeystroke{280};

    // The ports must outlive this object.
    SelectionCapture(SelectionSource& selection, Clipboard& clipboard, CopyKeystroke& copyKeystroke);

    // The trimmed, non-empty selection (UTF-8). Throws AppError::missingSelection() or
    // AppError::clipboardAccess(); PlatformFailure when this object goes away during a wait.
    QCoro::Task<std::string> captureSelectedText();

    bool selectionAccessAllowed();
    SelectionSource::Reach selectionReach() { return m_selection.reach(); }

private:
    static std::optional<std::string> usableText(const SelectionSource::Reading& reading);

    SelectionSource& m_selection;
    Clipboard& m_clipboard;
    CopyKeystroke& m_copyKeystroke;
    // Expires with this object, so a capture suspended in a wait knows not to touch it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace plumcrest
