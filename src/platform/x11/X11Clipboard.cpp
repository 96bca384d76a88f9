#include "platform/x11/X11Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace plumcrest::x11 {

X11Clipboard::X11Clipboard(QObject* parent)
    : QObject(parent)
{
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard) {
            ++m_changeCount;
        }
    });
}

bool X11Clipboard::ownerAnswers()
{
    // Our own contents are answered inside Qt; asking over the wire would wait for ourselves.
    if (QGuiApplication::clipboard()->ownsClipboard() || !m_reader.isConnected() || !m_reader.owner("CLIPBOARD")) {
        return true;
    }
    return m_reader.ownerAnswers("CLIPBOARD");
}

std::optional<std::string> X11Clipboard::text()
{
    if (!ownerAnswers()) {
        return std::nullopt;
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasText()) {
        return std::nullopt;
    }
    return data->text().toStdString();
}

ClipboardSnapshot X11Clipboard::snapshot()
{
    ClipboardSnapshot snapshot;
    if (!ownerAnswers()) {
        return snapshot;
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data) {
        return snapshot;
    }
    for (const QString& format : data->formats()) {
        const QByteArray bytes = data->data(format);
        snapshot.formats.emplace_back(format.toStdString(), bytes.toStdString());
    }
    return snapshot;
}

void X11Clipboard::restore(const ClipboardSnapshot& snapshot)
{
    if (snapshot.formats.empty()) {
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        return;
    }
    // The clipboard takes ownership and deletes the data when another client takes over, so
    // every restore builds its own.
    auto* data = new QMimeData;
    for (const auto& [format, bytes] : snapshot.formats) {
        data->setData(QString::fromStdString(format), QByteArray::fromStdString(bytes));
    }
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

}  // namespace plumcrest::x11
