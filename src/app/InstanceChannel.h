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

// The one running tray app per user session listens on a local socket in the user's runtime
// folder (owner-only); later starts and the subcommands hand it one command each ("settings",
// "help-window", …) instead of starting a second instance.
class InstanceServer : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void()>;

    explicit InstanceServer(QObject* parent = nullptr);

    // Listens unless a live instance already does; replaces what a crashed one left behind.
    bool listen(const QString& socketPath = defaultSocketPath());
    void setHandler(const QString& command, Handler handler);

    static QString defaultSocketPath();
    // Where versions named before the application id listen; a later start still reaches their
    // running instance there.
    static QString legacySocketPath();

private:
    void serve();

    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
    std::map<QString, Handler> m_handlers;
};

enum class InstanceReply { done, unknownCommand, noInstance };

// Sends one command to the running instance and waits for its answer.
InstanceReply sendToInstance(const QString& command, const QString& socketPath);
// The same at the default socket, else at the legacy one.
InstanceReply sendToInstance(const QString& command);

}  // namespace plumcrest
