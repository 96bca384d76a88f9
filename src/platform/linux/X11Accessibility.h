#pragma once

#include "platform/Accessibility.h"
#include "platform/linux/SelectionReader.h"

#include <chrono>

namespace plumcrest::x11 {

// On X11 the highlighted text of the application that made the last selection is the PRIMARY
// selection: it serves as the focused element's "AXSelectedText". The focused element is the
// active window. A PRIMARY owned by another client than the active window's is stale (left by
// an application the user has since left) and reads as noValue.
//
// "AXSelectedTextRange" and "AXValue" report attributeUnsupported: without them the capture
// goes on to the copy fallback, which reaches the same selection.
class X11Accessibility : public Accessibility {
public:
    static constexpr AXUIElement systemWide{0};

    explicit X11Accessibility(std::chrono::milliseconds selectionTimeout = SelectionReader::defaultTimeout);

    AXUIElement createSystemWide() override { return systemWide; }
    AXError copyAttributeValue(const AXUIElement& element, std::string_view attribute, AXAttributeValue& value) override;
    // Trusted when the selection can be read: an X11 session.
    bool isProcessTrusted() override;
    // X11 has no permission to grant, so there is nothing to prompt for.
    bool isProcessTrustedWithOptions(bool prompt) override;

private:
    SelectionReader m_reader;
    std::chrono::milliseconds m_selectionTimeout;
};

}  // namespace plumcrest::x11
