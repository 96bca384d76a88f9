#include "app/InstanceChannel.h"

#include "platform/linux/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLocalSocket>
#include <QPointer>

#include <plumcrest/BuildConfig.h>

#include <iostream>

namespace plumcrest {

namespace {

// A command is one short line; anything longer is not ours.
constexpr qint64 maximumCommandLength = 64;
// Only to notice an instance that hangs; a healthy one answers at once.
constexpr int answerTimeoutMs = 5000;

// An owner-only socket is made in a temporary folder beside its path ("XXXXXX" appended) as "s",
// then moved into place: the longest path used is that much longer than the socket's.
constexpr std::size_t kListenRoom = 8;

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
    const QString name = QString::fromUtf8(build::kAppId.data(),
                                           static_cast<qsizetype>(build::kAppId.size()))
                       + QStringLiteral(".instance");
    const RuntimeFolder::Choice choice = RuntimeFolder::choose(static_cast<std::size_t>(name.toUtf8().size()) + kListenRoom);
    if (!choice.notice.isEmpty()) {
        std::cerr << "plumcrest: " << choice.notice.toStdString() << '\n';
        // Qt's own runtime files go there too, and Qt warns no more about the variable.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(QString::fromStdString(choice.folder.string())));
    }
    return QDir(QString::fromStdString(choice.folder.string())).filePath(name);
}

QString InstanceServer::legacySocketPath(const QString& socketPath)
{
    return QFileInfo(socketPath).dir().filePath(QStringLiteral("plumcrest.instance"));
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

InstanceReply sendToAnyInstance(const QString& command, const QString& socketPath)
{
    const InstanceReply reply = sendToInstance(command, socketPath);
    return reply == InstanceReply::noInstance ? sendToInstance(command, InstanceServer::legacySocketPath(socketPath))
                                              : reply;
}

}  // namespace plumcrest
