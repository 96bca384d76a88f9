#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>

#include <functional>

namespace plumcrest::testing {

// Runs the event loop until `condition` holds; false once the hang guard has passed.
inline bool waitForCondition(const std::function<bool()>& condition, int hangGuardMs = 30000)
{
    QDeadlineTimer guard(hangGuardMs);
    while (!condition()) {
        if (guard.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

inline void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A session bus of the test's own, which activates nothing: every service on it is one the test
// started.
class PrivateBus {
public:
    explicit PrivateBus(const QString& folder, const QString& connectionName)
    {
        const QString config = folder + QStringLiteral("/bus.conf");
        writeFile(config, "<busconfig><type>session</type><listen>unix:dir=" + folder.toUtf8()
                              + "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                "<allow own=\"*\"/></policy></busconfig>");
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                        QStringLiteral("--config-file=") + config});
        if (m_daemon.waitForStarted() && waitForCondition([this] { return m_daemon.canReadLine(); })) {
            m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
        }
        m_name = connectionName;
    }

    ~PrivateBus()
    {
        QDBusConnection::disconnectFromBus(m_name);
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    const QString& address() const { return m_address; }
    QDBusConnection connection() const { return QDBusConnection::connectToBus(m_address, m_name); }

    bool hasService(const QString& name) const
    {
        return waitForCondition([this, &name] { return connection().interface()->isServiceRegistered(name).value(); });
    }

private:
    QProcess m_daemon;
    QString m_address;
    QString m_name;
};

}  // namespace plumcrest::testing
