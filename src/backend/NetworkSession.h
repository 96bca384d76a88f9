#pragma once

#include "backend/HttpSession.h"

#include <QSslCertificate>
#include <QThread>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

namespace plumcrest {

// HTTPS on QNetworkAccessManager, which lives on a worker thread of its own so the exchange
// never runs on the main thread. Certificates are always verified; extra trusted authorities
// may be added for a self-hosted server.
class NetworkSession : public HttpSession {
public:
    static constexpr const char* caBundleVariable = "PLUMCREST_CA_BUNDLE";

    // Throws std::invalid_argument when caBundlePath is given but holds no PEM certificate.
    explicit NetworkSession(std::optional<QString> caBundlePath = std::nullopt,
                            std::chrono::milliseconds timeout = std::chrono::seconds(60));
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
    std::chrono::milliseconds m_timeout;
};

}  // namespace plumcrest
