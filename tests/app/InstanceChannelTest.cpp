#include "app/InstanceChannel.h"

#include "platform/linux/RuntimeFolder.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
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
    const QString current = folder.filePath(QStringLiteral("app.plumcrest.Plumcrest.instance"));
    EXPECT_EQ(InstanceServer::legacySocketPath(current), folder.filePath(QStringLiteral("plumcrest.instance")));
    const auto send = [&] { return sendToAnyInstance(QStringLiteral("settings"), current); };

    InstanceServer olderServer;
    ASSERT_TRUE(olderServer.listen(InstanceServer::legacySocketPath(current)));
    int olderOpenings = 0;
    olderServer.setHandler(QStringLiteral("settings"), [&] { ++olderOpenings; });
    EXPECT_EQ(sendWhileServing(send), InstanceReply::done);
    EXPECT_EQ(olderOpenings, 1);

    InstanceServer currentServer;
    ASSERT_TRUE(currentServer.listen(current));
    int currentOpenings = 0;
    currentServer.setHandler(QStringLiteral("settings"), [&] { ++currentOpenings; });
    EXPECT_EQ(sendWhileServing(send), InstanceReply::done);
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

// Without a usable runtime folder the socket once fell back to a shared /tmp path, where another
// user could receive the commands or keep the app from starting.
TEST(InstanceChannelPlace, WithoutARuntimeFolderTheSocketLivesInAPrivateFolderOfOurs)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ic-XXXXXX"));
    testing::ScopedEnvironment environment;
    environment.set("XDG_CACHE_HOME", std::nullopt);
    for (const auto& runtime : {std::optional<std::string>(), std::optional<std::string>("/tmp")}) {
        environment.set("HOME", home.path().toStdString());
        environment.set("XDG_RUNTIME_DIR", runtime);
        const QString path = InstanceServer::defaultSocketPath();
        EXPECT_TRUE(path.startsWith(home.filePath(QStringLiteral(".cache/plumcrest/runtime-")))) << path.toStdString();
        EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), QFileInfo(path).path()) << "for Qt, without its warnings";
        EXPECT_EQ(QFileInfo(QFileInfo(path).path()).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser
                                                                        | QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
                  QFile::Permissions());

        // However deep the home, a path that is chosen takes the socket.
        const qsizetype spare = static_cast<qsizetype>(RuntimeFolder::kMaxSocketPath) - 8 - path.toUtf8().size();
        ASSERT_GE(spare, 1);
        environment.set("HOME", home.filePath(QString(spare - 1, QLatin1Char('d'))).toStdString());
        environment.set("XDG_RUNTIME_DIR", runtime);
        const QString deepest = InstanceServer::defaultSocketPath();
        EXPECT_EQ(deepest.toUtf8().size() + 8, static_cast<qsizetype>(RuntimeFolder::kMaxSocketPath));
        InstanceServer server;
        ASSERT_TRUE(server.listen(deepest));
        int openings = 0;
        server.setHandler(QStringLiteral("settings"), [&] { ++openings; });
        EXPECT_EQ(sendWhileServing(QStringLiteral("settings"), deepest), InstanceReply::done);
        EXPECT_EQ(openings, 1);
    }
}

}  // namespace
}  // namespace plumcrest
