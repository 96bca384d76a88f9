#include "platform/linux/DBusMenuExporter.h"

#include <QAction>
#include <QActionEvent>
#include <QDBusMetaType>
#include <QGuiApplication>
#include <QMetaObject>

namespace plumcrest {

namespace {

const QString kClicked = QStringLiteral("clicked");

// Only the properties the caller asked for; none asked means all.
QVariantMap filtered(QVariantMap properties, const QStringList& names)
{
    if (names.isEmpty()) {
        return properties;
    }
    for (auto it = properties.begin(); it != properties.end();) {
        it = names.contains(it.key()) ? std::next(it) : properties.erase(it);
    }
    return properties;
}

// Error texts for the calling program, not for people.
QString unknownEntry(int id)
{
    return QStringLiteral("No menu entry has the id %1").arg(id);
}

}  // namespace

DBusMenuExporter::DBusMenuExporter(QMenu& menu, QDBusConnection connection, const QString& path, QObject* parent)
    : QObject(parent)
    , m_menu(&menu)
    , m_connection(std::move(connection))
    , m_path(path)
{
    registerDBusMenuTypes();
    menu.installEventFilter(this);
    m_exported = m_connection.registerObject(m_path, this,
                                             QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals
                                                 | QDBusConnection::ExportAllProperties);
}

DBusMenuExporter::~DBusMenuExporter()
{
    if (m_exported) {
        m_connection.unregisterObject(m_path);
    }
}

QString DBusMenuExporter::label(const QString& text)
{
    // "&&" is a literal ampersand, a lone "&" marks the mnemonic; a literal "_" doubles.
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                result += QLatin1Char('&');
                ++i;
            } else {
                result += QLatin1Char('_');
            }
        } else if (c == QLatin1Char('_')) {
            result += QStringLiteral("__");
        } else {
            result += c;
        }
    }
    return result;
}

QString DBusMenuExporter::textDirection() const
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

QAction* DBusMenuExporter::actionWithId(int id) const
{
    if (!m_menu || id < 1 || id > m_menu->actions().size()) {
        return nullptr;
    }
    return m_menu->actions().at(id - 1);
}

QVariantMap DBusMenuExporter::propertiesOf(int id, const QStringList& names) const
{
    QVariantMap properties;
    if (id == 0) {
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (const QAction* action = actionWithId(id)) {
        if (action->isSeparator()) {
            properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
        } else {
            properties.insert(QStringLiteral("label"), label(action->text()));
        }
        properties.insert(QStringLiteral("enabled"), action->isEnabled());
        properties.insert(QStringLiteral("visible"), action->isVisible());
    }
    return filtered(properties, names);
}

bool DBusMenuExporter::exists(int id) const
{
    return id == 0 || actionWithId(id) != nullptr;
}

void DBusMenuExporter::refuse(const QString& message)
{
    if (calledFromDBus()) {
        sendErrorReply(QDBusError::InvalidArgs, message);
    }
}

uint DBusMenuExporter::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                 DBusMenuLayoutItem& layout)
{
    if (!exists(parentId)) {
        refuse(unknownEntry(parentId));
        return m_revision;
    }
    layout = DBusMenuLayoutItem{parentId, propertiesOf(parentId, propertyNames), {}};
    if (parentId == 0 && recursionDepth != 0 && m_menu) {
        for (int id = 1; id <= m_menu->actions().size(); ++id) {
            layout.children.append(DBusMenuLayoutItem{id, propertiesOf(id, propertyNames), {}});
        }
    }
    return m_revision;
}

QList<DBusMenuItemProperties> DBusMenuExporter::GetGroupProperties(const QList<int>& ids,
                                                                   const QStringList& propertyNames)
{
    QList<DBusMenuItemProperties> result;
    for (const int id : ids) {
        if (id == 0 || actionWithId(id)) {
            result.append(DBusMenuItemProperties{id, propertiesOf(id, propertyNames)});
        }
    }
    return result;
}

// An empty variant cannot travel, so what is not there is an error, not an empty answer.
QDBusVariant DBusMenuExporter::GetProperty(int id, const QString& name)
{
    const QVariantMap properties = propertiesOf(id, {name});
    if (!exists(id)) {
        refuse(unknownEntry(id));
    } else if (!properties.contains(name)) {
        refuse(QStringLiteral("The menu entry %1 has no property \u201c%2\u201d").arg(QString::number(id), name));
    }
    return QDBusVariant(properties.value(name, QString()));
}

void DBusMenuExporter::Event(int id, const QString& eventId, const QDBusVariant&, uint)
{
    if (!activate(id, eventId)) {
        refuse(unknownEntry(id));
    }
}

QList<int> DBusMenuExporter::EventGroup(const QList<DBusMenuEvent>& events)
{
    QList<int> idErrors;
    for (const DBusMenuEvent& event : events) {
        if (!activate(event.id, event.eventId)) {
            idErrors.append(event.id);
        }
    }
    return idErrors;
}

bool DBusMenuExporter::activate(int id, const QString& eventId)
{
    QAction* action = actionWithId(id);
    if (!action) {
        return id == 0;
    }
    if (eventId == kClicked && action->isEnabled() && !action->isSeparator()) {
        // After the reply: the command may open a window or end the app.
        QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    }
    return true;
}

bool DBusMenuExporter::AboutToShow(int id)
{
    if (!exists(id)) {
        refuse(unknownEntry(id));
    }
    return false;
}

QList<int> DBusMenuExporter::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors)
{
    for (const int id : ids) {
        if (id != 0 && !actionWithId(id)) {
            idErrors.append(id);
        }
    }
    return {};
}

bool DBusMenuExporter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
    case QEvent::ActionChanged:
        ++m_revision;
        Q_EMIT LayoutUpdated(m_revision, 0);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void registerDBusMenuTypes()
{
    qDBusRegisterMetaType<DBusMenuLayoutItem>();
    qDBusRegisterMetaType<QList<DBusMenuLayoutItem>>();
    qDBusRegisterMetaType<DBusMenuItemProperties>();
    qDBusRegisterMetaType<QList<DBusMenuItemProperties>>();
    qDBusRegisterMetaType<DBusMenuItemKeys>();
    qDBusRegisterMetaType<QList<DBusMenuItemKeys>>();
    qDBusRegisterMetaType<DBusMenuEvent>();
    qDBusRegisterMetaType<QList<DBusMenuEvent>>();
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayoutItem& item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    // Children travel as variants, each holding the same structure.
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const DBusMenuLayoutItem& child : item.children) {
        argument << QDBusVariant(QVariant::fromValue(child));
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayoutItem& item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    item.children.clear();
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        item.children.append(qdbus_cast<DBusMenuLayoutItem>(child.variant()));
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemProperties& item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemProperties& item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemKeys& item)
{
    argument.beginStructure();
    argument << item.id << item.names;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemKeys& item)
{
    argument.beginStructure();
    argument >> item.id >> item.names;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event)
{
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event)
{
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

}  // namespace plumcrest
