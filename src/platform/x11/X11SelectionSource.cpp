#include "platform/x11/X11SelectionSource.h"

#include <QClipboard>
#include <QGuiApplication>

namespace plumcrest::x11 {

namespace {

// A text highlighted in one of this application's own windows. Asked over the X server it would
// wait for this very thread to answer, so Qt hands it over from memory.
std::optional<std::string> ownSelection()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return std::nullopt;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsSelection()) {
        return std::nullopt;
    }
    return clipboard->text(QClipboard::Selection).toStdString();
}

}  // namespace

X11SelectionSource::X11SelectionSource(std::chrono::milliseconds timeout)
    : m_timeout(timeout)
{
}

SelectionSource::Reading X11SelectionSource::highlightedText()
{
    if (!m_reader.isConnected()) {
        return Missing::unsupported;
    }
    if (auto own = ownSelection()) {
        return std::move(*own);
    }
    if (!m_reader.owner("PRIMARY")) {
        return Missing::nothingSelected;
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
