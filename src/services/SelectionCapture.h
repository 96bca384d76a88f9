#pragma once

#include "platform/Accessibility.h"
#include "platform/KeyEvents.h"
#include "platform/Pasteboard.h"

#include <QCoroTask>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plumcrest {

// Reads the text the user has highlighted in the frontmost application: through Accessibility
// first, then by a synthetic copy through the clipboard, which it puts back as it was.
class SelectionCapture {
public:
    static constexpr std::chrono::milliseconds waitBeforeKeystroke{140};
    static constexpr std::chrono::milliseconds waitAfterKeystroke{280};
    static constexpr VirtualKeyCode copyKeyCode = 8;

    // The ports must outlive this object.
    SelectionCapture(Accessibility& accessibility, Pasteboard& pasteboard,
                     KeyEvents& keyEvents);

    // The trimmed, non-empty selection (UTF-8). Throws AppError::missingSelection() or
    // AppError::clipboardAccess(); PlatformFailure when this object goes away during a wait.
    QCoro::Task<std::string> captureSelectedText();

    bool accessibilityPermissionEnabled();
    void promptForAccessibilityPermission();

private:
    std::optional<std::string> readSelectedTextViaAccessibility();
    std::optional<AXAttributeValue> copyAttribute(std::string_view attribute,
                                                            const AXUIElement& element);
    std::optional<std::string> copyStringAttribute(std::string_view attribute, const AXUIElement& element);

    Accessibility& m_accessibility;
    Pasteboard& m_pasteboard;
    KeyEvents& m_keyEvents;
    // Expires with this object, so a capture suspended in a wait knows not to touch it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace plumcrest
