#include "platform/linux/StatusNotifierItem.h"

#include "platform/linux/AppIconTheme.h"
#include "platform/linux/DBusMenuExporter.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QImage>
#include <QtEndian>

namespace plumcrest {

// One image of the icon: width, height and ARGB32 pixels in network byte order.
struct StatusNotifierPixmap {
    int width = 0;
    int height = 0;
    QByteArray pixels;
};
using StatusNotifierPixmaps = QList<StatusNotifierPixmap>;

struct StatusNotifierToolTip {
    QString iconName;
    StatusNotifierPixmaps pixmaps;
    QString title;
    QString description;
};

// Found by argument-dependent lookup, so outside the anonymous namespace.
QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierPixmap& pixmap)
{
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.pixels;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierPixmap& pixmap)
{
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.pixels;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierToolTip& toolTip)
{
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.pixmaps << toolTip.title << toolTip.description;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierToolTip& toolTip)
{
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.pixmaps >> toolTip.title >> toolTip.description;
    argument.endStructure();
    return argument;
}

}  // namespace plumcrest

Q_DECLARE_METATYPE(plumcrest::StatusNotifierPixmap)
Q_DECLARE_METATYPE(plumcrest::StatusNotifierToolTip)

namespace plumcrest {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");
const QString kMenuPath = QStringLiteral("/MenuBar");
// A bus call at start must not hold the app up when the watcher does not answer.
constexpr int kWatcherTimeoutMs = 2000;

// The sizes tray hosts draw at; a theme icon may be scalable, with no sizes of its own.
constexpr int kPixmapSides[] = {16, 22, 24, 32, 48, 64};

// Images for hosts that draw pixels rather than look the icon's name up in their theme.
StatusNotifierPixmaps pixmapsOf(const QIcon& icon)
{
    StatusNotifierPixmaps result;
    for (const int side : kPixmapSides) {
        const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull() || image.width() != side) {
            continue;
        }
        StatusNotifierPixmap pixmap{image.width(), image.height(), {}};
        pixmap.pixels.resize(static_cast<qsizetype>(image.width()) * image.height() * 4);
        auto* out = reinterpret_cast<quint32*>(pixmap.pixels.data());
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                *out++ = qToBigEndian(line[x]);
            }
        }
        result.append(pixmap);
    }
    return result;
}

// The item's face on the bus; every answer comes from the item.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(QString IconThemePath READ iconThemePath)
    Q_PROPERTY(plumcrest::StatusNotifierPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ emptyName)
    Q_PROPERTY(plumcrest::StatusNotifierPixmaps OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ emptyName)
    Q_PROPERTY(plumcrest::StatusNotifierPixmaps AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ emptyName)
    Q_PROPERTY(plumcrest::StatusNotifierToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)

public:
    explicit StatusNotifierItemAdaptor(StatusNotifierItem* item)
        : QDBusAbstractAdaptor(item)
        , m_item(*item)
    {
    }

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return QCoreApplication::applicationName(); }
    QString title() const { return m_item.name(); }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString emptyName() const { return {}; }
    // The theme icon's name, empty when the icon is drawn by the app.
    QString iconName() const { return m_item.icon().name(); }
    QString iconThemePath() const { return m_item.iconThemePath(); }
    StatusNotifierPixmaps iconPixmap() const { return pixmapsOf(m_item.icon()); }
    StatusNotifierPixmaps noPixmaps() const { return {}; }
    StatusNotifierToolTip toolTip() const { return {{}, {}, m_item.name(), {}}; }
    // A primary click toggles the panel; the menu is the secondary one.
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const { return QDBusObjectPath(kMenuPath); }

public Q_SLOTS:
    void ContextMenu(int x, int y) { m_item.showMenu(x, y); }
    void Activate(int, int) { m_item.activate(); }
    void SecondaryActivate(int, int) {}
    void Scroll(int, const QString&) {}

Q_SIGNALS:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    StatusNotifierItem& m_item;
};

}  // namespace

StatusNotifierItem::StatusNotifierItem(QDBusConnection connection, QObject* parent)
    : QObject(parent)
    , m_connection(std::move(connection))
    , m_watcher(kWatcherService, m_connection, QDBusServiceWatcher::WatchForRegistration)
{
    connect(&m_watcher, &QDBusServiceWatcher::serviceRegistered, this, &StatusNotifierItem::registerWithWatcher);
}

StatusNotifierItem::~StatusNotifierItem()
{
    if (!m_serviceName.isEmpty()) {
        m_connection.unregisterService(m_serviceName);
        m_connection.unregisterObject(kItemPath);
    }
}

bool StatusNotifierItem::hostRunning(QDBusConnection connection)
{
    if (!connection.isConnected() || !connection.interface()->isServiceRegistered(kWatcherService)) {
        return false;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(kWatcherService, kWatcherPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = connection.call(get, QDBus::Block, kWatcherTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
           && reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

void StatusNotifierItem::offer(const QIcon& icon, const QString& name, QMenu& menu, std::function<void()> activated)
{
    if (!m_serviceName.isEmpty() || !m_connection.isConnected()) {
        return;
    }
    m_icon = icon;
    m_iconThemePath = AppIconTheme::privateSearchPath(QCoreApplication::applicationDirPath(), icon.name());
    m_name = name;
    m_menu = &menu;
    m_activated = std::move(activated);

    qDBusRegisterMetaType<StatusNotifierPixmap>();
    qDBusRegisterMetaType<StatusNotifierPixmaps>();
    qDBusRegisterMetaType<StatusNotifierToolTip>();
    new StatusNotifierItemAdaptor(this);
    m_menuExporter = std::make_unique<DBusMenuExporter>(menu, m_connection, kMenuPath);
    // The name hosts know the item by: unique within the session, as the protocol asks.
    const QString serviceName = QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid());
    if (!m_connection.registerObject(kItemPath, this) || !m_connection.registerService(serviceName)) {
        return;
    }
    m_serviceName = serviceName;
    if (m_connection.interface()->isServiceRegistered(kWatcherService)) {
        registerWithWatcher();
    }
}

void StatusNotifierItem::registerWithWatcher()
{
    if (m_serviceName.isEmpty()) {
        return;
    }
    QDBusMessage registration = QDBusMessage::createMethodCall(kWatcherService, kWatcherPath, kWatcherService,
                                                               QStringLiteral("RegisterStatusNotifierItem"));
    registration << m_serviceName;
    m_connection.asyncCall(registration, kWatcherTimeoutMs);
}

void StatusNotifierItem::activate() const
{
    if (m_activated) {
        m_activated();
    }
}

void StatusNotifierItem::showMenu(int x, int y) const
{
    if (m_menu) {
        m_menu->popup(QPoint(x, y));
    }
}

}  // namespace plumcrest

#include "StatusNotifierItem.moc"
