#include "backend/EmbeddedSession.h"

#include "server/SecretFile.h"
#include "server/SqliteStore.h"

#include <QFuture>
#include <QPromise>

#include <QCoroFuture>

namespace plumcrest {

namespace {

constexpr std::string_view kFunctionsPath = "/functions/v1/";

bool isJsonContentType(const HttpRequest& request)
{
    for (const auto& [name, value] : request.headers) {
        if (name.compare("content-type", Qt::CaseInsensitive) == 0) {
            return value.split(';').front().trimmed().compare("application/json", Qt::CaseInsensitive) == 0;
        }
    }
    return false;
}

}  // namespace

EmbeddedSession::EmbeddedSession(std::filesystem::path dataDirectory, server::Extractor extractor)
    : m_dataDirectory(std::move(dataDirectory))
    , m_extractor(std::move(extractor))
{
    // Two workers: a conversion never waits behind another one's extraction.
    m_pool.setMaxThreadCount(2);
}

EmbeddedSession::~EmbeddedSession()
{
    m_pool.waitForDone();
}

std::shared_ptr<server::BackendService> EmbeddedSession::service()
{
    std::lock_guard lock(m_mutex);
    if (!m_service) {
        auto store = std::make_shared<server::SqliteStore>(m_dataDirectory / "plumcrest.db", 2);
        server::InstallKeys keys(server::loadOrCreateSecret(m_dataDirectory / "secret"));
        m_service = std::make_shared<server::BackendService>(std::move(store), std::move(keys), m_extractor);
    }
    return m_service;
}

server::ServiceResponse EmbeddedSession::exchange(const HttpRequest& request)
{
    const std::string path = request.url.path().toStdString();
    const auto at = path.rfind(kFunctionsPath);
    const std::string function = at == std::string::npos ? std::string() : path.substr(at + kFunctionsPath.size());
    if (function != server::BackendService::kInstallFunction && function != server::BackendService::kConversionFunction) {
        return server::ServiceResponse::text(404, std::string(server::answers::kUnknownFunction));
    }
    if (request.method != "POST") {
        return server::ServiceResponse::text(405, std::string(server::answers::kMethodNotAllowed));
    }
    if (!isJsonContentType(request)) {
        return server::ServiceResponse::text(415, std::string(server::answers::kNotJson));
    }
    if (static_cast<std::size_t>(request.body.size()) > maxBody) {
        return server::ServiceResponse::text(413, std::string(server::answers::kBodyTooLarge));
    }
    std::shared_ptr<server::BackendService> backend;
    try {
        backend = service();
    } catch (const std::exception& error) {
        return server::ServiceResponse::text(
            500, "The built-in backend cannot use its data folder " + m_dataDirectory.string() + " (" + error.what() +
                     "). Check that the folder is writable, then try again.");
    }
    return backend->handle(function, std::string_view(request.body.constData(), static_cast<std::size_t>(request.body.size())));
}

QCoro::Task<HttpResponse> EmbeddedSession::send(HttpRequest request)
{
    auto promise = std::make_shared<QPromise<HttpResponse>>();
    QFuture<HttpResponse> future = promise->future();
    promise->start();
    m_pool.start([this, promise, request = std::move(request)] {
        const server::ServiceResponse answer = exchange(request);
        HttpResponse response;
        response.statusCode = answer.status;
        response.body = QByteArray::fromStdString(answer.body);
        promise->addResult(std::move(response));
        promise->finish();
    });
    co_return co_await future;
}

}  // namespace plumcrest
