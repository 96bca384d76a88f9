#include "platform/linux/PortalColorScheme.h"

#include <QDBusConnection>
#include <QDBusVariant>

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

using Preference = PortalColorScheme::Preference;

QVariant portalReply(const QVariant& value)
{
    return QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(value))));
}

TEST(PortalColorSchemeTest, TheReplysNumberIsThePreference)
{
    struct Case {
        QVariant reply;
        std::optional<Preference> preference;
    };
    const Case cases[] = {
        {portalReply(1u), Preference::dark},
        {portalReply(2u), Preference::light},
        {portalReply(0u), std::nullopt},
        {portalReply(7u), std::nullopt},
        {portalReply(QStringLiteral("dark")), std::nullopt},
        // Newer portals answer ReadOne with the value wrapped once.
        {QVariant::fromValue(QDBusVariant(1u)), Preference::dark},
        {QVariant(), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PortalColorScheme::fromReply(c.reply), c.preference) << c.reply.toString().toStdString();
    }
}

TEST(PortalColorSchemeTest, WithoutAPortalThereIsNoPreference)
{
    const QDBusConnection nowhere = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                                  QStringLiteral("nowhere"));
    EXPECT_EQ(PortalColorScheme::read(nowhere), std::nullopt);
}

}  // namespace
}  // namespace plumcrest
