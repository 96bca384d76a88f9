#include "app/InstanceChannel.h"

#include <QDir>
#include <QLockFile>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>

#include <plumcrest/BuildConfig.h>

namespace plumcrest {

namespace {

// A command is one short line; anything longer is not ours.
constexpr qint64 maximumCommandLength = 64;
// Only to notice an instance that hangs; a healthy one answers at once.
constexpr int answerTimeoutMs = 5000;

const QByteArray doneAnswer = "ok\n";
const QByteArray unknownAnswer = "unknown\n";

}  // namespace

InstanceServer::InstanceServer(QObject* parent)
    : QObject(parent)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceServer::serve);
}

QString InstanceServer::defaultSocketPath()
{
    // The runtime location is $XDG_RUNTIME_DIR, or a private 0700 folder Qt makes when it is unset.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(folder).filePath(QString::fromUtf8(build::kBundleIdentifier.data(),
                                                   static_cast<qsizetype>(build::kBundleIdentifier.size()))
                                 + QStringLiteral(".instance"));
}

QString InstanceServer::legacySocketPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("plumcrest.instance"));
}

bool InstanceServer::listen(const QString& socketPath)
{
    // The lock, not the socket, decides who is the instance: an owner-only socket is made aside
    // and renamed into place, which would silently replace a live instance's socket. A lock
    // left by a dead process is taken over.
    m_lock = std::make_unique<QLockFile>(socketPath + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return false;
    }
    QLocalServer::removeServer(socketPath);
    return m_server.listen(socketPath);
}

void InstanceServer::setHandler(const QString& command, Handler handler)
{
    m_handlers[command] = std::move(handler);
}

void InstanceServer::serve()
{
    while (QLocalSocket* raw = m_server.nextPendingConnection()) {
        QPointer<QLocalSocket> socket(raw);
        connect(raw, &QLocalSocket::disconnected, raw, &QObject::deleteLater);
        connect(raw, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket || !socket->canReadLine()) {
                if (socket && socket->bytesAvailable() > maximumCommandLength) {
                    socket->abort();
                }
                return;
            }
            const QString command = QString::fromUtf8(socket->readLine(maximumCommandLength + 1)).trimmed();
            const auto handler = m_handlers.find(command);
            socket->write(handler != m_handlers.end() ? doneAnswer : unknownAnswer);
            socket->disconnectFromServer();
            if (handler != m_handlers.end()) {
                handler->second();
            }
        });
    }
}

InstanceReply sendToInstance(const QString& command, const QString& socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(answerTimeoutMs)) {
        return InstanceReply::noInstance;
    }
    socket.write(command.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(answerTimeoutMs)) {
        return InstanceReply::noInstance;
    }
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.waitForReadyRead(answerTimeoutMs)) {
        answer += socket.readAll();
    }
    if (answer == doneAnswer) {
        return InstanceReply::done;
    }
    return answer == unknownAnswer ? InstanceReply::unknownCommand : InstanceReply::noInstance;
}

InstanceReply sendToInstance(const QString& command)
{
    const InstanceReply reply = sendToInstance(command, InstanceServer::defaultSocketPath());
    return reply == InstanceReply::noInstance ? sendToInstance(command, InstanceServer::legacySocketPath()) : reply;
}

}  // namespace plumcrest
