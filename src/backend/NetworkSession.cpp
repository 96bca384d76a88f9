#include "backend/NetworkSession.h"

#include "model/PlatformFailure.h"

#include <QFuture>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QSslConfiguration>

#include <QCoroFuture>

#include <memory>
#include <stdexcept>

namespace plumcrest {

namespace {

// What crosses back from the worker thread: an answer, or the transport's own failure text.
struct Outcome {
    HttpResponse response;
    std::optional<QString> failure;
};

}  // namespace

NetworkSession::NetworkSession(std::optional<QString> caBundlePath, std::chrono::milliseconds timeout)
    : m_timeout(timeout)
{
    if (caBundlePath) {
        m_extraCertificates = QSslCertificate::fromPath(*caBundlePath, QSsl::Pem);
        if (m_extraCertificates.isEmpty()) {
            throw std::invalid_argument(QStringLiteral("%1 holds no PEM certificate.").arg(*caBundlePath).toStdString());
        }
    }
    m_thread.setObjectName(QStringLiteral("plumcrest-network"));
    m_thread.start();
    m_manager = new QNetworkAccessManager;
    m_manager->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_manager, &QObject::deleteLater);
}

NetworkSession::~NetworkSession()
{
    m_thread.quit();
    m_thread.wait();
}

std::shared_ptr<NetworkSession> NetworkSession::fromEnvironment()
{
    const QString path = qEnvironmentVariable(caBundleVariable);
    return std::make_shared<NetworkSession>(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
}

QCoro::Task<HttpResponse> NetworkSession::send(HttpRequest request)
{
    auto promise = std::make_shared<QPromise<Outcome>>();
    QFuture<Outcome> future = promise->future();
    promise->start();

    QNetworkRequest networkRequest(request.url);
    for (const auto& [name, value] : request.headers) {
        networkRequest.setRawHeader(name, value);
    }
    networkRequest.setTransferTimeout(static_cast<int>(std::min(request.timeout, m_timeout).count()));
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!m_extraCertificates.isEmpty()) {
        tls.addCaCertificates(m_extraCertificates);
    }
    networkRequest.setSslConfiguration(tls);

    QNetworkAccessManager* manager = m_manager;
    QMetaObject::invokeMethod(
        manager,
        [manager, promise, networkRequest, method = request.method, body = request.body] {
            QNetworkReply* reply = manager->sendCustomRequest(networkRequest, method, body);
            QObject::connect(reply, &QNetworkReply::finished, reply, [reply, promise] {
                Outcome outcome;
                const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                if (status.isValid()) {
                    outcome.response.statusCode = status.toInt();
                    outcome.response.body = reply->readAll();
                } else if (reply->error() != QNetworkReply::NoError) {
                    outcome.failure = reply->errorString();
                } else {
                    outcome.response.isHttp = false;
                }
                promise->addResult(std::move(outcome));
                promise->finish();
                reply->deleteLater();
            });
        },
        Qt::QueuedConnection);

    Outcome outcome = co_await future;
    if (outcome.failure) {
        throw PlatformFailure(outcome.failure->toStdString());
    }
    co_return std::move(outcome.response);
}

}  // namespace plumcrest
