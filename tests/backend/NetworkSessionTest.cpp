#include "backend/NetworkSession.h"

#include "model/PlatformFailure.h"
#include "support/RunTask.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace plumcrest {
namespace {

using testing::runTask;
using ::testing::HasSubstr;

// A one-file server on loopback, over TLS with a certificate made for the test or in plain
// HTTP. Once a whole request has arrived it runs `respond`, which by default sends the canned
// answer and closes; a silent server never answers.
class LocalServer {
public:
    enum class Transport { tls, plain };

    explicit LocalServer(Transport transport = Transport::tls)
    {
        if (transport == Transport::tls) {
            m_server = makeTlsServer();
        } else {
            m_server = std::make_unique<QTcpServer>();
        }
        QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(), [this] { accept(); });
        if (!m_server->listen(QHostAddress::LocalHost, 0)) {
            throw std::runtime_error("the test server could not listen");
        }
        m_scheme = transport == Transport::tls ? QStringLiteral("https") : QStringLiteral("http");
    }

    QString certificatePath() const { return m_certificatePath; }
    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(m_scheme).arg(m_server->serverPort()).arg(path));
    }

    bool silent = false;
    QByteArray answer = "HTTP/1.1 201 Created\r\nContent-Type: text/plain\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";
    std::function<void(QTcpSocket*)> respond = [this](QTcpSocket* socket) {
        socket->write(answer);
        socket->disconnectFromHost();
    };
    QByteArray received;

private:
    std::unique_ptr<QTcpServer> makeTlsServer()
    {
        const QString cert = m_dir.filePath("cert.pem");
        const QString key = m_dir.filePath("key.pem");
        const int exitCode = QProcess::execute(
            "openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                        "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=localhost", "-addext",
                        "subjectAltName=IP:127.0.0.1,DNS:localhost"});
        if (exitCode != 0) {
            throw std::runtime_error("openssl could not make a test certificate");
        }
        m_certificatePath = cert;
        QFile keyFile(key);
        keyFile.open(QIODevice::ReadOnly);
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate::fromPath(cert).first());
        configuration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(configuration);
        return server;
    }

    void accept()
    {
        while (auto* socket = m_server->nextPendingConnection()) {
            QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket] {
                received += socket->readAll();
                const auto headerEnd = received.indexOf("\r\n\r\n");
                if (silent || headerEnd < 0) {
                    return;
                }
                const auto lengthAt = received.toLower().indexOf("content-length:");
                const auto length = lengthAt < 0 ? 0 : received.mid(lengthAt + 15, received.indexOf("\r\n", lengthAt) - lengthAt - 15).trimmed().toInt();
                if (received.size() >= headerEnd + 4 + length) {
                    respond(socket);
                }
            });
        }
    }

    QTemporaryDir m_dir;
    QString m_certificatePath;
    QString m_scheme;
    std::unique_ptr<QTcpServer> m_server;
};

HttpRequest postTo(QUrl url)
{
    HttpRequest request;
    request.url = std::move(url);
    request.method = "POST";
    request.headers = {{"Content-Type", "application/json"}};
    request.body = R"({"a":1})";
    return request;
}

std::string failureOf(NetworkSession& session, HttpRequest request)
{
    try {
        runTask(session.send(std::move(request)));
    } catch (const PlatformFailure& failure) {
        return failure.description();
    }
    ADD_FAILURE() << "the exchange did not fail";
    return {};
}

TEST(NetworkSessionTest, ExchangesOverVerifiedTlsWithATrustedAuthority)
{
    LocalServer server;
    server.answer = "HTTP/1.1 413 Payload Too Large\r\nContent-Length: 9\r\nConnection: close\r\n\r\nToo large";
    NetworkSession session(server.certificatePath());
    const auto response = runTask(session.send(postTo(server.url("/functions/v1/on-install"))));
    EXPECT_TRUE(response.isHttp);
    EXPECT_EQ(response.statusCode, 413);
    EXPECT_EQ(response.body, "Too large");
    EXPECT_TRUE(server.received.startsWith("POST /functions/v1/on-install HTTP/1.1\r\n"));
    EXPECT_TRUE(server.received.contains("\r\nContent-Type: application/json\r\n"));
    EXPECT_TRUE(server.received.endsWith("\r\n\r\n{\"a\":1}"));
}

TEST(NetworkSessionTest, AnUntrustedCertificateIsATransportFailure)
{
    LocalServer server;
    NetworkSession session;
    EXPECT_FALSE(failureOf(session, postTo(server.url("/x"))).empty());
    EXPECT_TRUE(server.received.isEmpty());
}

TEST(NetworkSessionTest, ASilentServerRunsIntoTheTimeout)
{
    LocalServer server;
    server.silent = true;
    NetworkSession session(server.certificatePath(), {.idleTimeout = std::chrono::milliseconds(300)});
    EXPECT_THAT(failureOf(session, postTo(server.url("/x"))), HasSubstr("did not answer for 1 seconds"));
    EXPECT_FALSE(server.received.isEmpty());
}

TEST(NetworkSessionTest, ARedirectIsAnAnswerWithItsStatusAndIsNotFollowed)
{
    LocalServer elsewhere(LocalServer::Transport::plain);
    LocalServer server(LocalServer::Transport::plain);
    server.answer = "HTTP/1.1 307 Temporary Redirect\r\nLocation: " + elsewhere.url("/functions/v1/on-install").toEncoded()
                  + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    NetworkSession session;
    const auto response = runTask(session.send(postTo(server.url("/functions/v1/on-install"))));
    EXPECT_EQ(response.statusCode, 307);
    EXPECT_TRUE(elsewhere.received.isEmpty());
}

// Sends the head, then `body` bytes, or without end while `body` is negative.
void stream(QTcpSocket* socket, const QByteArray& head, qint64 body)
{
    socket->write(head);
    auto remaining = std::make_shared<qint64>(body);
    const auto more = [socket, remaining] {
        constexpr qint64 kChunk = 64 * 1024;
        if (socket->bytesToWrite() > kChunk || *remaining == 0) {
            return;
        }
        const qint64 size = *remaining < 0 ? kChunk : std::min(kChunk, *remaining);
        socket->write(QByteArray(size, 'x'));
        if (*remaining > 0 && (*remaining -= size) == 0) {
            socket->disconnectFromHost();
        }
    };
    QObject::connect(socket, &QIODevice::bytesWritten, socket, more);
    more();
}

TEST(NetworkSessionTest, AnAnswerOverTheBodyLimitIsRefusedAndItsTransferAborted)
{
    constexpr qint64 kLimit = 100000;
    const struct {
        const char* name;
        QByteArray head;
        qint64 body;
        bool refused;
    } cases[] = {
        {"at the limit", "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n", kLimit, false},
        {"one byte over", "HTTP/1.1 200 OK\r\nContent-Length: 100001\r\n\r\n", kLimit + 1, true},
        {"8 GB announced", "HTTP/1.1 200 OK\r\nContent-Length: 8589934592\r\n\r\n", -1, true},
        {"no length, no end", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", -1, true},
        {"an error answer without end", "HTTP/1.1 500 Oops\r\nConnection: close\r\n\r\n", -1, true},
    };
    NetworkSession session(std::nullopt, {.maxResponseBody = kLimit});
    for (const auto& c : cases) {
        LocalServer server(LocalServer::Transport::plain);
        server.respond = [&c](QTcpSocket* socket) { stream(socket, c.head, c.body); };
        if (c.refused) {
            EXPECT_THAT(failureOf(session, postTo(server.url("/x"))), HasSubstr("larger than")) << c.name;
        } else {
            EXPECT_EQ(runTask(session.send(postTo(server.url("/x")))).body.size(), kLimit) << c.name;
        }
    }
}

TEST(NetworkSessionTest, AnAnswerThatDripsEndsAtTheWholeRequestDeadline)
{
    LocalServer server(LocalServer::Transport::plain);
    server.respond = [](QTcpSocket* socket) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
        auto* drip = new QTimer(socket);
        QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write("x"); });
        drip->start(50);
    };
    NetworkSession session(std::nullopt, {.idleTimeout = std::chrono::seconds(10),
                                          .requestTimeout = std::chrono::milliseconds(500)});
    EXPECT_THAT(failureOf(session, postTo(server.url("/x"))), HasSubstr("did not finish its answer within 1 seconds"));
}

TEST(NetworkSessionTest, ARefusedConnectionIsATransportFailure)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const auto port = probe.serverPort();
    probe.close();
    NetworkSession session;
    EXPECT_FALSE(failureOf(session, postTo(QUrl(QStringLiteral("https://127.0.0.1:%1/x").arg(port)))).empty());
}

TEST(NetworkSessionTest, ACaBundleWithoutCertificatesIsRefused)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("empty.pem"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a certificate\n");
    file.close();
    EXPECT_THROW(NetworkSession(file.fileName()), std::invalid_argument);
}

}  // namespace
}  // namespace plumcrest
