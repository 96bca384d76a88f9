#include "platform/linux/QtClipboardPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace plumcrest::x11 {

QtClipboardPasteboard::QtClipboardPasteboard(QObject* parent)
    : QObject(parent)
{
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard) {
            ++m_changeCount;
        }
    });
}

bool QtClipboardPasteboard::ownerAnswers()
{
    // Our own contents are answered inside Qt; asking over the wire would wait for ourselves.
    if (QGuiApplication::clipboard()->ownsClipboard() || !m_reader.isConnected() || !m_reader.owner("CLIPBOARD")) {
        return true;
    }
    return m_reader.ownerAnswers("CLIPBOARD");
}

std::optional<std::string> QtClipboardPasteboard::string()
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

void QtClipboardPasteboard::clearContents()
{
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

bool QtClipboardPasteboard::setString(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
    return true;
}

PasteboardSnapshot QtClipboardPasteboard::snapshot()
{
    PasteboardSnapshot snapshot;
    if (!ownerAnswers()) {
        return snapshot;
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data) {
        return snapshot;
    }
    for (const QString& format : data->formats()) {
        const QByteArray bytes = data->data(format);
        snapshot.items.emplace_back(format.toStdString(), bytes.toStdString());
    }
    return snapshot;
}

void QtClipboardPasteboard::restore(const PasteboardSnapshot& snapshot)
{
    if (snapshot.items.empty()) {
        clearContents();
        return;
    }
    // The clipboard takes ownership and deletes the data when another client takes over, so
    // every restore builds its own.
    auto* data = new QMimeData;
    for (const auto& [format, bytes] : snapshot.items) {
        data->setData(QString::fromStdString(format), QByteArray::fromStdString(bytes));
    }
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

}  // namespace plumcrest::x11
