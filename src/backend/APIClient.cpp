#include "backend/APIClient.h"

#include "model/AppError.h"
#include "model/UnicodeText.h"
#include "protocol/JsonCodec.h"

namespace plumcrest {

APIClient::APIClient(std::shared_ptr<HttpSession> session, QUrl baseURL, ReferenceClock clock)
    : m_session(std::move(session))
    , m_baseURL(std::move(baseURL))
    , m_clock(std::move(clock))
{
}

QUrl APIClient::endpoint(const char* component) const
{
    QUrl url = m_baseURL;
    url.setPath(url.path() + QLatin1Char('/') + QLatin1String(component));
    return url;
}

QCoro::Task<InstallResponse> APIClient::registerInstall(std::string version) const
{
    InstallRequest message;
    message.extensionVersion = std::move(version);
    const QByteArray body = co_await post(m_session, endpoint("on-install"), encodeJson(message));
    co_return decodeJson<InstallResponse>(std::string_view(body.constData(), static_cast<size_t>(body.size())));
}

QCoro::Task<TextConversionResponse> APIClient::convertText(std::string text, std::string anonymizedKey) const
{
    TextConversionRequest message{std::move(text), m_clock.referenceDate(), m_clock.zoneId(), std::move(anonymizedKey)};
    const QByteArray body = co_await post(m_session, endpoint("text-conversion"), encodeJson(message));
    auto response = decodeJson<TextConversionResponse>(std::string_view(body.constData(), static_cast<size_t>(body.size())));
    if (!response.success) {
        throw AppError::apiError(response.error.value_or(tr("Text conversion failed.").toStdString()));
    }
    co_return response;
}

QCoro::Task<QByteArray> APIClient::post(std::shared_ptr<HttpSession> session, QUrl url, std::string body)
{
    HttpRequest request;
    request.url = std::move(url);
    request.method = "POST";
    request.headers = {{"Content-Type", "application/json"}};
    request.body = QByteArray::fromStdString(body);
    request.timeout = timeout;
    const HttpResponse response = co_await session->send(std::move(request));
    validate(response);
    co_return response.body;
}

void APIClient::validate(const HttpResponse& response)
{
    if (!response.isHttp) {
        throw AppError::apiError(tr("Unexpected response from the server.").toStdString());
    }
    if (response.statusCode >= 200 && response.statusCode <= 299) {
        return;
    }
    const std::string_view bytes(response.body.constData(), static_cast<size_t>(response.body.size()));
    if (isValidUtf8(bytes)) {
        if (auto text = trimmed(bytes); !text.empty()) {
            throw AppError::apiError(std::move(text), response.statusCode);
        }
    }
    throw AppError::apiError(tr("Server request failed with status %1.").arg(response.statusCode).toStdString(),
                             response.statusCode);
}

}  // namespace plumcrest
