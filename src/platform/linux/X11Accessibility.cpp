#include "platform/linux/X11Accessibility.h"

namespace plumcrest::x11 {

X11Accessibility::X11Accessibility(std::chrono::milliseconds selectionTimeout)
    : m_selectionTimeout(selectionTimeout)
{
}

AXError X11Accessibility::copyAttributeValue(const AXUIElement& element, std::string_view attribute,
                                             AXAttributeValue& value)
{
    if (!m_reader.isConnected()) {
        return AXError::apiDisabled;
    }
    if (element == systemWide) {
        if (attribute != "AXFocusedUIElement") {
            return AXError::attributeUnsupported;
        }
        const auto window = activeWindow(m_reader.connection());
        if (!window) {
            return AXError::noValue;
        }
        value = AXUIElement{*window};
        return AXError::success;
    }
    if (attribute != "AXSelectedText") {
        return AXError::attributeUnsupported;
    }
    const auto owner = m_reader.owner("PRIMARY");
    if (!owner) {
        return AXError::noValue;
    }
    const auto focusedWindow = static_cast<xcb_window_t>(element.id);
    if (!sameClient(clientOf(m_reader.connection(), *owner), clientOf(m_reader.connection(), focusedWindow))) {
        return AXError::noValue;
    }
    auto text = m_reader.readText("PRIMARY", m_selectionTimeout);
    if (!text) {
        return AXError::cannotComplete;
    }
    value = std::move(*text);
    return AXError::success;
}

bool X11Accessibility::isProcessTrusted()
{
    return m_reader.isConnected();
}

bool X11Accessibility::isProcessTrustedWithOptions(bool)
{
    return isProcessTrusted();
}

}  // namespace plumcrest::x11
