#include "backend/NetworkSession.h"

#include "model/PlatformFailure.h"

#include <QCoreApplication>
#include <QFuture>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QSslConfiguration>
#include <QTimer>

#include <QCoroFuture>

#include <memory>
#include <stdexcept>

namespace plumcrest {

namespace {

// What crosses back from the worker thread: an answer, or why there is none.
struct Outcome {
    HttpResponse response;
    std::optional<QString> failure;
};

int wholeSeconds(std::chrono::milliseconds duration)
{
    return static_cast<int>(std::chrono::ceil<std::chrono::seconds>(duration).count());
}

QString tooLargeText(qint64 limit)
{
    return NetworkSession::tr("The backend's answer is larger than %1, far more than a Plumcrest backend sends. "
                              "Check the backend address.")
        .arg(QLocale().formattedDataSize(limit, 0));
}

QString tooSlowText(std::chrono::milliseconds limit)
{
    return NetworkSession::tr("The backend did not finish its answer within %n seconds. Try again in a moment.", nullptr,
                              wholeSeconds(limit));
}

QString idleText(std::chrono::milliseconds limit)
{
    return NetworkSession::tr("The backend did not answer for %n seconds. Check the network connection, then try again.",
                              nullptr, wholeSeconds(limit));
}

// Errors that come with an HTTP answer (4xx, 5xx): the answer is the result, not a failure.
bool isStatusError(QNetworkReply::NetworkError error)
{
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

Outcome outcomeOf(QNetworkReply* reply, const std::optional<QString>& refusal, const NetworkSession::Limits& limits)
{
    Outcome outcome;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (refusal) {
        outcome.failure = refusal;
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        // Nothing but the idle timeout cancels a reply that the limits did not refuse.
        outcome.failure = idleText(limits.idleTimeout);
    } else if (reply->error() != QNetworkReply::NoError && !isStatusError(reply->error())) {
        outcome.failure = reply->errorString();
    } else if (status.isValid()) {
        outcome.response.statusCode = status.toInt();
        outcome.response.body = reply->readAll();
    } else {
        outcome.response.isHttp = false;
    }
    return outcome;
}

// On the session's thread: refuses the reply once it breaks a limit, and hands its outcome over.
void watch(QNetworkReply* reply, NetworkSession::Limits limits, std::shared_ptr<QPromise<Outcome>> promise)
{
    auto refusal = std::make_shared<std::optional<QString>>();
    const auto refuse = [reply, refusal](const QString& why) {
        if (!*refusal && !reply->isFinished()) {
            *refusal = why;
            reply->abort();
        }
    };
    const auto checkSize = [reply, refuse, max = limits.maxResponseBody] {
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (reply->bytesAvailable() > max || (announced.isValid() && announced.toLongLong() > max)) {
            refuse(tooLargeText(max));
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, checkSize);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, checkSize);

    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [refuse, limits] { refuse(tooSlowText(limits.requestTimeout)); });
    deadline->start(limits.requestTimeout);

    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, deadline, refusal, limits, promise] {
        deadline->stop();
        promise->addResult(outcomeOf(reply, *refusal, limits));
        promise->finish();
        reply->deleteLater();
    });
}

}  // namespace

NetworkSession::NetworkSession(std::optional<QString> caBundlePath, Limits limits)
    : m_limits(limits)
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
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    networkRequest.setTransferTimeout(static_cast<int>(std::min(request.timeout, m_limits.idleTimeout).count()));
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
        [manager, promise, networkRequest, method = request.method, body = request.body, limits = m_limits] {
            watch(manager->sendCustomRequest(networkRequest, method, body), limits, promise);
        },
        Qt::QueuedConnection);

    Outcome outcome = co_await future;
    if (outcome.failure) {
        throw PlatformFailure(outcome.failure->toStdString());
    }
    co_return std::move(outcome.response);
}

}  // namespace plumcrest
