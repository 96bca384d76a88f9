#include "platform/x11/X11SelectionSource.h"

namespace plumcrest::x11 {

X11SelectionSource::X11SelectionSource(std::chrono::milliseconds timeout)
    : m_timeout(timeout)
{
}

SelectionSource::Reading X11SelectionSource::highlightedText()
{
    if (!m_reader.isConnected()) {
        return Missing::unsupported;
    }
    const auto window = activeWindow(m_reader.connection());
    const auto owner = m_reader.owner("PRIMARY");
    if (!window || !owner) {
        return Missing::nothingSelected;
    }
    if (!sameClient(clientOf(m_reader.connection(), *owner), clientOf(m_reader.connection(), *window))) {
        return Missing::stale;
    }
    auto text = m_reader.readText("PRIMARY", m_timeout);
    if (!text) {
        return Missing::noAnswer;
    }
    return std::move(*text);
}

bool X11SelectionSource::isAvailable()
{
    return m_reader.isConnected();
}

SelectionSource::Reach X11SelectionSource::reach()
{
    if (!m_reader.isConnected()) {
        return Reach::none;
    }
    return isXWayland(m_reader.connection()) ? Reach::x11ApplicationsOnly : Reach::everyApplication;
}

}  // namespace plumcrest::x11
