#include "platform/wayland/PortalGlobalShortcut.h"

#include "platform/wayland/PortalRequest.h"
#include "platform/wayland/PortalShortcut.h"

#include <QDBusMessage>
#include <QDBusPendingCall>

#include <QCoroDBusPendingCall>

#include <algorithm>
#include <optional>

namespace plumcrest::wayland {
namespace {

const QString kShortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kSessionInterface = QStringLiteral("org.freedesktop.portal.Session");
const QString kRegistryInterface = QStringLiteral("org.freedesktop.host.portal.Registry");

bool bindsShortcut(const QVariantMap& results)
{
    const auto shortcuts = qdbus_cast<PortalShortcuts>(results.value(QStringLiteral("shortcuts")));
    return std::any_of(shortcuts.begin(), shortcuts.end(), [](const PortalShortcut& shortcut) {
        return shortcut.id == QLatin1String(PortalGlobalShortcut::kShortcutId);
    });
}

}  // namespace

PortalGlobalShortcut::PortalGlobalShortcut(QDBusConnection bus, QString applicationId, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_applicationId(std::move(applicationId))
{
    registerPortalShortcutTypes();
    m_bus.connect(PortalRequest::service(), PortalRequest::path(), kShortcutsInterface, QStringLiteral("Activated"),
                  this, SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
}

PortalGlobalShortcut::~PortalGlobalShortcut()
{
    release();
}

QString PortalGlobalShortcut::triggerFor(ShortcutKey letter)
{
    return QStringLiteral("LOGO+SHIFT+") + QString::fromStdString(letter.rawValue());
}

bool PortalGlobalShortcut::grab(ShortcutKey letter)
{
    static_cast<void>(bindAndReport(letter));
    return true;
}

bool PortalGlobalShortcut::setPressHandler(PressHandler handler)
{
    m_pressHandler = std::move(handler);
    return true;
}

QCoro::Task<> PortalGlobalShortcut::bindAndReport(ShortcutKey letter)
{
    QPointer<PortalGlobalShortcut> self(this);
    // bind() has begun at once, and moved the generation on as it released the earlier binding.
    auto binding = bind(letter);
    const unsigned generation = m_generation;
    const bool bound = co_await std::move(binding);
    if (self && m_generation == generation && m_outcomeHandler) {
        m_outcomeHandler(bound);
    }
}

QCoro::Task<bool> PortalGlobalShortcut::bind(ShortcutKey letter)
{
    release();
    const unsigned generation = m_generation;
    QPointer<PortalGlobalShortcut> self(this);
    co_await registerApplication();
    if (!self) {
        co_return false;
    }
    const QString session = co_await createSession();
    if (!self || session.isEmpty()) {
        co_return false;
    }
    if (m_generation != generation) {
        closeSession(session);
        co_return false;
    }
    m_session = session;
    const bool bound = co_await bindInSession(session, letter);
    if (!self || m_generation != generation) {
        co_return false;
    }
    if (!bound) {
        closeCurrentSession();
    }
    co_return bound;
}

void PortalGlobalShortcut::release()
{
    ++m_generation;
    closeCurrentSession();
}

void PortalGlobalShortcut::closeCurrentSession()
{
    if (!m_session.isEmpty()) {
        closeSession(m_session);
        m_session.clear();
    }
}

QCoro::Task<> PortalGlobalShortcut::registerApplication()
{
    if (m_registered) {
        co_return;
    }
    m_registered = true;
    // Must come before any other portal call of this connection; portals without the registry
    // answer with an error, which leaves them to find the id as they always did.
    co_await m_bus.asyncCall(QDBusMessage::createMethodCall(PortalRequest::service(), PortalRequest::path(),
                                                            kRegistryInterface, QStringLiteral("Register"))
                             << m_applicationId << QVariantMap());
}

QCoro::Task<QString> PortalGlobalShortcut::createSession()
{
    const QVariantMap options{{QStringLiteral("session_handle_token"), PortalRequest::newToken()}};
    const auto results =
        co_await PortalRequest::call(m_bus, kShortcutsInterface, QStringLiteral("CreateSession"), {}, options);
    if (!results) {
        co_return QString();
    }
    // A string in the interface's description, an object path from some desktops.
    const QVariant handle = results->value(QStringLiteral("session_handle"));
    co_return handle.canConvert<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path() : handle.toString();
}

QCoro::Task<bool> PortalGlobalShortcut::bindInSession(QString session, ShortcutKey letter)
{
    const PortalShortcuts shortcuts{{QString::fromLatin1(kShortcutId),
                                     {{QStringLiteral("description"), tr("Turn the highlighted text into an event")},
                                      {QStringLiteral("preferred_trigger"), triggerFor(letter)}}}};
    const QVariantList arguments{QVariant::fromValue(QDBusObjectPath(session)), QVariant::fromValue(shortcuts),
                                 QString()};
    const auto results =
        co_await PortalRequest::call(m_bus, kShortcutsInterface, QStringLiteral("BindShortcuts"), arguments, {});
    co_return results && bindsShortcut(*results);
}

void PortalGlobalShortcut::closeSession(const QString& session)
{
    m_bus.asyncCall(QDBusMessage::createMethodCall(PortalRequest::service(), session, kSessionInterface,
                                                   QStringLiteral("Close")));
}

void PortalGlobalShortcut::onActivated(const QDBusObjectPath& session, const QString& shortcutId, qulonglong,
                                       const QVariantMap&)
{
    if (session.path() == m_session && !m_session.isEmpty() && shortcutId == QLatin1String(kShortcutId)
        && m_pressHandler) {
        m_pressHandler();
    }
}

}  // namespace plumcrest::wayland
