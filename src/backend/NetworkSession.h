#pragma once

#include "backend/HttpSession.h"

#include <QCoreApplication>
#include <QSslCertificate>
#include <QThread>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

namespace plumcrest {

// What a backend may cost the app: the answers of both functions are a few hundred bytes.
struct NetworkLimits {
    // Without a byte in either direction for this long, the exchange fails.
    std::chrono::milliseconds idleTimeout = std::chrono::seconds(60);
    // However steadily the bytes drip, the whole exchange ends after this.
    std::chrono::milliseconds requestTimeout = std::chrono::seconds(120);
    qint64 maxResponseBody = 1024 * 1024;
};

// HTTPS on QNetworkAccessManager, which lives on a worker thread of its own so the exchange
// never runs on the main thread. Certificates are always verified; extra trusted authorities
// may be added for a self-hosted server. A redirect is never followed: it would carry the text
// to an address nobody configured, perhaps over plain HTTP.
class NetworkSession : public HttpSession {
    Q_DECLARE_TR_FUNCTIONS(NetworkSession)

public:
    static constexpr const char* caBundleVariable = "PLUMCREST_CA_BUNDLE";

    using Limits = NetworkLimits;

    // Throws std::invalid_argument when caBundlePath is given but holds no PEM certificate.
    explicit NetworkSession(std::optional<QString> caBundlePath = std::nullopt, Limits limits = {});
    ~NetworkSession() override;

    NetworkSession(const NetworkSession&) = delete;
    NetworkSession& operator=(const NetworkSession&) = delete;

    // A session trusting the certificates named by PLUMCREST_CA_BUNDLE, if set.
    static std::shared_ptr<NetworkSession> fromEnvironment();

    QCoro::Task<HttpResponse> send(HttpRequest request) override;

private:
    QThread m_thread;
    QNetworkAccessManager* m_manager = nullptr;  // owned by m_thread
    QList<QSslCertificate> m_extraCertificates;
    Limits m_limits;
};

}  // namespace plumcrest
