#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace plumcrest {

// The one running tray app per user session listens on a local socket in the user's private
// runtime folder (owner-only); later starts and the subcommands hand it one command each ("settings",
// "help-window", …) instead of starting a second instance.
class InstanceServer : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void()>;

    explicit InstanceServer(QObject* parent = nullptr);

    // Listens unless a live instance already does; replaces what a crashed one left behind.
    bool listen(const QString& socketPath);
    void setHandler(const QString& command, Handler handler);

    // In the user's private runtime folder (RuntimeFolder). When $XDG_RUNTIME_DIR does not serve,
    // the choice is noted on standard error and the variable set to it for this process and its
    // children. Throws PlatformFailure when there is no such folder.
    static QString defaultSocketPath();
    // Where versions named before the application id listen, beside a socket path; a later start
    // still reaches their running instance there.
    static QString legacySocketPath(const QString& socketPath);

private:
    void serve();

    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
    std::map<QString, Handler> m_handlers;
};

enum class InstanceReply { done, unknownCommand, noInstance };

// Sends one command to the running instance and waits for its answer.
InstanceReply sendToInstance(const QString& command, const QString& socketPath);
// The same at socketPath, else at the legacy socket beside it.
InstanceReply sendToAnyInstance(const QString& command, const QString& socketPath);

}  // namespace plumcrest
