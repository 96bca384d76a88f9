#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

namespace plumcrest {

// One entry of the exported menu and, to the depth asked for, its children.
struct DBusMenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};

struct DBusMenuItemProperties {
    int id = 0;
    QVariantMap properties;
};

struct DBusMenuItemKeys {
    int id = 0;
    QStringList names;
};

struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};

// A flat QMenu on the session bus as com.canonical.dbusmenu, for tray hosts that draw the menu
// themselves. Entries are numbered by their place in the menu, from 1; 0 is the menu itself.
// A call naming an entry or a property that does not exist is answered with an error.
class DBusMenuExporter : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    // Exports at `path` on `connection` until this object goes; the menu stays the caller's.
    DBusMenuExporter(QMenu& menu, QDBusConnection connection, const QString& path, QObject* parent = nullptr);
    ~DBusMenuExporter() override;

    bool isExported() const { return m_exported; }

    // The menu's text with its mnemonic marked the way the protocol marks it ("_Quit").
    static QString label(const QString& text);

    uint version() const { return 3; }
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public Q_SLOTS:
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames, plumcrest::DBusMenuLayoutItem& layout);
    QList<plumcrest::DBusMenuItemProperties> GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    QList<int> EventGroup(const QList<plumcrest::DBusMenuEvent>& events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

Q_SIGNALS:
    void ItemsPropertiesUpdated(const QList<plumcrest::DBusMenuItemProperties>& updatedProps,
                                const QList<plumcrest::DBusMenuItemKeys>& removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* actionWithId(int id) const;
    QVariantMap propertiesOf(int id, const QStringList& names) const;
    bool activate(int id, const QString& eventId);
    bool exists(int id) const;
    // Answers the call being served with an invalid-arguments error.
    void refuse(const QString& message);

    QPointer<QMenu> m_menu;
    QDBusConnection m_connection;
    QString m_path;
    uint m_revision = 1;
    bool m_exported = false;
};

// The protocol's structures on the bus. The exporter registers them itself; code that reads
// its replies calls this first.
void registerDBusMenuTypes();

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayoutItem& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayoutItem& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemProperties& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemKeys& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemKeys& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event);

}  // namespace plumcrest

Q_DECLARE_METATYPE(plumcrest::DBusMenuLayoutItem)
Q_DECLARE_METATYPE(plumcrest::DBusMenuItemProperties)
Q_DECLARE_METATYPE(plumcrest::DBusMenuItemKeys)
Q_DECLARE_METATYPE(plumcrest::DBusMenuEvent)
