#include "backend/NetworkSession.h"

#include "model/PlatformFailure.h"
#include "support/RunTask.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace plumcrest {
namespace {

using testing::runTask;

// A one-file HTTPS server on loopback with a certificate made for the test. It answers every
// request with the canned answer, or never answers when silent.
class LocalTlsServer {
public:
    LocalTlsServer()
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
        m_server.setSslConfiguration(configuration);
        QObject::connect(&m_server, &QSslServer::pendingConnectionAvailable, &m_server, [this] { accept(); });
        if (!m_server.listen(QHostAddress::LocalHost, 0)) {
            throw std::runtime_error("the test server could not listen");
        }
    }

    QString certificatePath() const { return m_certificatePath; }
    QUrl url(const QString& path) const { return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path)); }

    bool silent = false;
    QByteArray answer = "HTTP/1.1 201 Created\r\nContent-Type: text/plain\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";
    QByteArray received;

private:
    void accept()
    {
        while (auto* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket] {
                received += socket->readAll();
                const auto headerEnd = received.indexOf("\r\n\r\n");
                if (silent || headerEnd < 0) {
                    return;
                }
                const auto lengthAt = received.toLower().indexOf("content-length:");
                const auto length = lengthAt < 0 ? 0 : received.mid(lengthAt + 15, received.indexOf("\r\n", lengthAt) - lengthAt - 15).trimmed().toInt();
                if (received.size() >= headerEnd + 4 + length) {
                    socket->write(answer);
                    socket->disconnectFromHost();
                }
            });
        }
    }

    QTemporaryDir m_dir;
    QString m_certificatePath;
    QSslServer m_server;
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
    LocalTlsServer server;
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
    LocalTlsServer server;
    NetworkSession session;
    EXPECT_FALSE(failureOf(session, postTo(server.url("/x"))).empty());
    EXPECT_TRUE(server.received.isEmpty());
}

TEST(NetworkSessionTest, ASilentServerRunsIntoTheTimeout)
{
    LocalTlsServer server;
    server.silent = true;
    NetworkSession session(server.certificatePath(), std::chrono::milliseconds(300));
    EXPECT_FALSE(failureOf(session, postTo(server.url("/x"))).empty());
    EXPECT_FALSE(server.received.isEmpty());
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
