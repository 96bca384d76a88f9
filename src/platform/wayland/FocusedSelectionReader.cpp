#include "platform/wayland/FocusedSelectionReader.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace plumcrest::wayland {

FocusedSelectionReader::FocusedSelectionReader(std::chrono::milliseconds focusWait)
    : m_focusWait(focusWait)
{
}

std::optional<std::string> FocusedSelectionReader::read() const
{
    if (!QGuiApplication::focusWindow()) {
        // The panel was just asked to show; the compositor focuses it a moment later.
        QEventLoop loop;
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &loop, &QEventLoop::quit);
        QTimer::singleShot(m_focusWait, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!QGuiApplication::focusWindow()) {
        return std::nullopt;
    }
    return QGuiApplication::clipboard()->text(QClipboard::Selection).toStdString();
}

}  // namespace plumcrest::wayland
