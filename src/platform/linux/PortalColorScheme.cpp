#include "platform/linux/PortalColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace plumcrest {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");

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

PortalColorScheme::PortalColorScheme(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_preference(read(bus))
{
    if (bus.isConnected()) {
        bus.connect(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"), this,
                    SLOT(settingChanged(QString, QString, QDBusVariant)));
    }
}

void PortalColorScheme::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != kAppearance || key != kColorScheme) {
        return;
    }
    const std::optional<Preference> changed = fromReply(value.variant());
    if (changed != m_preference) {
        m_preference = changed;
        emit preferenceChanged();
    }
}

std::optional<PortalColorScheme::Preference> PortalColorScheme::fromReply(const QVariant& reply)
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

std::optional<PortalColorScheme::Preference> PortalColorScheme::read(const QDBusConnection& bus)
{
    if (!bus.isConnected()) {
        return std::nullopt;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("Read"));
    call << kAppearance << kColorScheme;
    // The portal is not started for this question: without a running one there is no preference.
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kReplyTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    return fromReply(reply.arguments().constFirst());
}

}  // namespace plumcrest
