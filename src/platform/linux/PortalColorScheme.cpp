#include "platform/linux/PortalColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace plumcrest::PortalColorScheme {

namespace {

// The portal answers from memory; a slower answer means it is starting or stuck, and the app
// starts with the palette's own scheme instead of waiting.
constexpr int kReplyTimeoutMs = 300;

QVariant unwrapped(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.metaType() == QMetaType::fromType<QDBusVariant>()) {
        value = qvariant_cast<QDBusVariant>(value).variant();
    }
    return value;
}

}  // namespace

std::optional<Preference> fromReply(const QVariant& reply)
{
    bool isNumber = false;
    const uint scheme = unwrapped(reply).toUInt(&isNumber);
    if (!isNumber) {
        return std::nullopt;
    }
    switch (scheme) {
    case 1:
        return Preference::dark;
    case 2:
        return Preference::light;
    default:
        return std::nullopt;
    }
}

std::optional<Preference> read(const QDBusConnection& bus)
{
    if (!bus.isConnected()) {
        return std::nullopt;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    // The portal is not started for this question: without a running one there is no preference.
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kReplyTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    return fromReply(reply.arguments().constFirst());
}

}  // namespace plumcrest::PortalColorScheme
