#pragma once

#include "platform/LateTrayHost.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QPointer>

#include <memory>

namespace plumcrest {

class DBusMenuExporter;

// The item as org.kde.StatusNotifierItem on the session bus, with its menu over
// com.canonical.dbusmenu, registered with every org.kde.StatusNotifierWatcher that appears.
class StatusNotifierItem : public QObject, public LateTrayHost {
    Q_OBJECT

public:
    explicit StatusNotifierItem(QDBusConnection connection = QDBusConnection::sessionBus(),
                                QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // Whether a tray host runs on the bus now, which is what the toolkit asks at start to
    // choose its own item.
    static bool hostRunning(QDBusConnection connection);
    bool isHostRunning() const override { return hostRunning(m_connection); }

    void offer(const QIcon& icon, const QString& name, QMenu& menu, std::function<void()> activated) override;

    // What the host's requests do.
    void activate() const;
    void showMenu(int x, int y) const;
    const QIcon& icon() const { return m_icon; }
    // Where hosts find the theme icon when it lies outside the desktop's icon folders.
    const QString& iconThemePath() const { return m_iconThemePath; }
    const QString& name() const { return m_name; }

    // The bus name this item is known by, once offered.
    const QString& serviceName() const { return m_serviceName; }

private:
    void registerWithWatcher();

    QDBusConnection m_connection;
    QDBusServiceWatcher m_watcher;
    QIcon m_icon;
    QString m_iconThemePath;
    QString m_name;
    QPointer<QMenu> m_menu;
    std::function<void()> m_activated;
    std::unique_ptr<DBusMenuExporter> m_menuExporter;
    QString m_serviceName;
};

}  // namespace plumcrest
