#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <utility>

namespace plumcrest {

struct HttpRequest {
    QUrl url;
    QByteArray method;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    std::chrono::milliseconds timeout{60000};
};

struct HttpResponse {
    // False when the answer did not come from an HTTP exchange at all.
    bool isHttp = true;
    int statusCode = 0;
    QByteArray body;
};

// One request/response exchange. Implementations do the I/O off the main thread and resume the
// awaiting coroutine on the thread that awaited. A transport failure (no connection, timeout,
// TLS failure, cancellation) is thrown as PlatformFailure with the transport's own description.
class HttpSession {
public:
    virtual ~HttpSession() = default;
    virtual QCoro::Task<HttpResponse> send(HttpRequest request) = 0;
};

}  // namespace plumcrest
