#include "app/InstanceChannel.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace plumcrest {
namespace {

// The client blocks while it waits for the answer, so it runs on its own thread while the
// server's event loop turns here.
InstanceReply sendWhileServing(const std::function<InstanceReply()>& send)
{
    InstanceReply reply = InstanceReply::noInstance;
    std::atomic<bool> finished{false};
    std::thread client([&] {
        reply = send();
        finished = true;
    });
    while (!QTest::qWaitFor([&] { return finished.load(); }, 100)) {
    }
    client.join();
    return reply;
}

InstanceReply sendWhileServing(const QString& command, const QString& path)
{
    return sendWhileServing([&] { return sendToInstance(command, path); });
}

class InstanceChannelTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("plumcrest.instance"));
};

TEST_F(InstanceChannelTest, RunsTheHandlerOfAKnownCommand)
{
    InstanceServer server;
    ASSERT_TRUE(server.listen(path));
    int settingsOpenings = 0;
    int helpOpenings = 0;
    server.setHandler(QStringLiteral("settings"), [&] { ++settingsOpenings; });
    server.setHandler(QStringLiteral("help-window"), [&] { ++helpOpenings; });

    EXPECT_EQ(sendWhileServing(QStringLiteral("settings"), path), InstanceReply::done);
    EXPECT_EQ(sendWhileServing(QStringLiteral("help-window"), path), InstanceReply::done);
    EXPECT_EQ(settingsOpenings, 1);
    EXPECT_EQ(helpOpenings, 1);
}

TEST_F(InstanceChannelTest, ACommandReachesAnOlderVersionAtItsSocketAndTheCurrentOneFirst)
{
    struct RuntimeFolder {
        QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        bool wasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        ~RuntimeFolder() { wasSet ? qputenv("XDG_RUNTIME_DIR", saved) : qunsetenv("XDG_RUNTIME_DIR"); }
    } restore;
    qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
    ASSERT_NE(InstanceServer::legacySocketPath(), InstanceServer::defaultSocketPath());
    InstanceServer older;
    ASSERT_TRUE(older.listen(InstanceServer::legacySocketPath()));
    int olderOpenings = 0;
    older.setHandler(QStringLiteral("settings"), [&] { ++olderOpenings; });
    EXPECT_EQ(sendWhileServing([] { return sendToInstance(QStringLiteral("settings")); }), InstanceReply::done);
    EXPECT_EQ(olderOpenings, 1);

    InstanceServer current;
    ASSERT_TRUE(current.listen());
    int currentOpenings = 0;
    current.setHandler(QStringLiteral("settings"), [&] { ++currentOpenings; });
    EXPECT_EQ(sendWhileServing([] { return sendToInstance(QStringLiteral("settings")); }), InstanceReply::done);
    EXPECT_EQ(currentOpenings, 1);
    EXPECT_EQ(olderOpenings, 1);
}

TEST_F(InstanceChannelTest, RefusesAnUnknownCommand)
{
    InstanceServer server;
    ASSERT_TRUE(server.listen(path));
    int openings = 0;
    server.setHandler(QStringLiteral("settings"), [&] { ++openings; });
    EXPECT_EQ(sendWhileServing(QStringLiteral("settings now"), path), InstanceReply::unknownCommand);
    EXPECT_EQ(openings, 0);
}

TEST_F(InstanceChannelTest, ReportsNoInstanceWhenNoneListens)
{
    EXPECT_EQ(sendToInstance(QStringLiteral("settings"), path), InstanceReply::noInstance);
}

TEST_F(InstanceChannelTest, ASecondServerDoesNotTakeOverALiveOne)
{
    InstanceServer first;
    ASSERT_TRUE(first.listen(path));
    InstanceServer second;
    EXPECT_FALSE(second.listen(path));
    int openings = 0;
    first.setHandler(QStringLiteral("settings"), [&] { ++openings; });
    EXPECT_EQ(sendWhileServing(QStringLiteral("settings"), path), InstanceReply::done);
    EXPECT_EQ(openings, 1);
}

TEST_F(InstanceChannelTest, ReplacesTheSocketOfAnInstanceThatDied)
{
    {
        // A leftover socket file with nobody listening, as a crash leaves it.
        QLocalServer crashed;
        crashed.setSocketOptions(QLocalServer::UserAccessOption);
        ASSERT_TRUE(crashed.listen(path));
        crashed.close();
    }
    QFile leftover(path);
    if (!leftover.exists()) {
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.close();
    }
    InstanceServer server;
    EXPECT_TRUE(server.listen(path));
}

TEST_F(InstanceChannelTest, TheSocketIsTheOwnersOnly)
{
    InstanceServer server;
    ASSERT_TRUE(server.listen(path));
    const QFileInfo socket(path);
    EXPECT_TRUE(socket.exists());
    EXPECT_EQ(socket.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
}

TEST_F(InstanceChannelTest, DropsAClientThatSendsAnOverlongLine)
{
    InstanceServer server;
    ASSERT_TRUE(server.listen(path));
    QLocalSocket client;
    client.connectToServer(path);
    ASSERT_TRUE(client.waitForConnected(5000));
    client.write(QByteArray(4096, 'x'));
    client.flush();
    EXPECT_TRUE(QTest::qWaitFor([&] { return client.state() == QLocalSocket::UnconnectedState; }, 10000));
}

}  // namespace
}  // namespace plumcrest
