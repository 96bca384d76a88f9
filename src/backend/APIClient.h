#pragma once

#include "backend/HttpSession.h"
#include "backend/ReferenceClock.h"
#include "protocol/WireMessages.h"

#include <QCoreApplication>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <memory>
#include <string>

namespace plumcrest {

// The client side of the backend's two functions. Stateless; every failure is thrown:
// AppError::apiError for status rules and unsuccessful conversions, PlatformFailure from the
// session for transport failures, JsonDecodeError for unreadable answers.
class APIClient {
    Q_DECLARE_TR_FUNCTIONS(APIClient)

public:
    static constexpr std::chrono::seconds timeout{60};

    APIClient(std::shared_ptr<HttpSession> session, QUrl baseURL, ReferenceClock clock);

    // The backend this client talks to; an install key is valid only with the backend that issued it.
    const QUrl& baseURL() const { return m_baseURL; }

    QCoro::Task<InstallResponse> registerInstall(std::string version) const;
    QCoro::Task<TextConversionResponse> convertText(std::string text, std::string anonymizedKey) const;

private:
    static QCoro::Task<QByteArray> post(std::shared_ptr<HttpSession> session, QUrl url, std::string body);
    static void validate(const HttpResponse& response);

    QUrl endpoint(const char* component) const;

    std::shared_ptr<HttpSession> m_session;
    QUrl m_baseURL;
    ReferenceClock m_clock;
};

}  // namespace plumcrest
