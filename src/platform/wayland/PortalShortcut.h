#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace plumcrest::wayland {

// One shortcut as the GlobalShortcuts portal sends it both ways, D-Bus type (sa{sv}): its id and
// its properties ("description", "preferred_trigger" asked for, "trigger_description" answered).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};
using PortalShortcuts = QList<PortalShortcut>;

// Makes the types above known to QtDBus; call before the first message that carries them.
void registerPortalShortcutTypes();

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut);
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut);

}  // namespace plumcrest::wayland

Q_DECLARE_METATYPE(plumcrest::wayland::PortalShortcut)
