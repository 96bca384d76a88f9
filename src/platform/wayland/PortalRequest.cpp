#include "platform/wayland/PortalRequest.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

#include <QCoroDBusPendingCall>
#include <QCoroSignal>

#include <atomic>

namespace plumcrest::wayland {
namespace {

const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
// The Response code of a request that ended without the user's answer.
constexpr uint kEnded = 2;

}  // namespace

const QString& PortalRequest::service()
{
    static const QString name = QStringLiteral("org.freedesktop.portal.Desktop");
    return name;
}

const QString& PortalRequest::path()
{
    static const QString object = QStringLiteral("/org/freedesktop/portal/desktop");
    return object;
}

QString PortalRequest::newToken()
{
    static std::atomic<unsigned> next{0};
    return QStringLiteral("plumcrest%1").arg(next++);
}

QString PortalRequest::handlePath(const QDBusConnection& bus, const QString& kind, const QString& token)
{
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return path() + QLatin1Char('/') + kind + QLatin1Char('/') + sender + QLatin1Char('/') + token;
}

PortalRequest::PortalRequest(QDBusConnection bus, QString path)
    : m_bus(std::move(bus))
{
    listen(std::move(path));
    // A portal that goes away never answers: that ends the wait as a refusal.
    auto* watcher = new QDBusServiceWatcher(service(), m_bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] { emit answered(kEnded, {}); });
}

PortalRequest::~PortalRequest()
{
    listen(QString());
}

void PortalRequest::listen(QString path)
{
    if (!m_path.isEmpty()) {
        m_bus.disconnect(service(), m_path, kRequestInterface, QStringLiteral("Response"), this,
                         SLOT(onResponse(uint, QVariantMap)));
    }
    m_path = std::move(path);
    if (!m_path.isEmpty()) {
        m_bus.connect(service(), m_path, kRequestInterface, QStringLiteral("Response"), this,
                      SLOT(onResponse(uint, QVariantMap)));
    }
}

void PortalRequest::onResponse(uint response, const QVariantMap& results)
{
    emit answered(response, results);
}

QCoro::Task<std::optional<QVariantMap>> PortalRequest::call(QDBusConnection bus, QString interface, QString method,
                                                           QVariantList arguments, QVariantMap options)
{
    const QString token = newToken();
    options.insert(QStringLiteral("handle_token"), token);
    // Listening before the call, so an answer that comes at once is not missed.
    PortalRequest request(bus, handlePath(bus, QStringLiteral("request"), token));
    QDBusMessage message = QDBusMessage::createMethodCall(service(), path(), interface, method);
    message.setArguments(arguments << options);
    const QDBusPendingReply<QDBusObjectPath> reply = co_await bus.asyncCall(message);
    if (reply.isError()) {
        co_return std::nullopt;
    }
    if (reply.value().path() != request.m_path) {
        request.listen(reply.value().path());
    }
    const auto [response, results] = co_await qCoro(&request, &PortalRequest::answered);
    if (response != kSuccess) {
        co_return std::nullopt;
    }
    co_return results;
}

}  // namespace plumcrest::wayland
