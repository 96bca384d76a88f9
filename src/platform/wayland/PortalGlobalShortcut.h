#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <QCoroTask>

#include <functional>

namespace plumcrest::wayland {

// Super+Shift+letter through the desktop portal's GlobalShortcuts interface: each binding is a
// session of its own, in which the desktop may ask the user to accept or change the trigger,
// and whose activations reach the press handler on the main thread.
class PortalGlobalShortcut : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kShortcutId = "capture";

    // The application id names the app to desktops whose portal can be told it (the host
    // registry of newer portals); others find it themselves.
    PortalGlobalShortcut(QDBusConnection bus, QString applicationId, QObject* parent = nullptr);
    ~PortalGlobalShortcut() override;

    // Binds Super+Shift+letter in place of any earlier binding. True once the desktop bound it;
    // false when there is no portal or no GlobalShortcuts in it, when it or the user refused, or
    // when a later bind() or release() came first.
    QCoro::Task<bool> bind(char letter);
    void release();
    void setPressHandler(std::function<void()> handler) { m_pressHandler = std::move(handler); }

    // How the XDG shortcuts specification writes Super+Shift+letter.
    static QString triggerFor(char letter);

private slots:
    void onActivated(const QDBusObjectPath& session, const QString& shortcutId, qulonglong timestamp,
                     const QVariantMap& options);

private:
    QCoro::Task<> registerApplication();
    QCoro::Task<QString> createSession();
    QCoro::Task<bool> bindInSession(QString session, char letter);
    void closeSession(const QString& session);

    QDBusConnection m_bus;
    QString m_applicationId;
    bool m_registered = false;
    QString m_session;
    // Counts bind() and release() calls, so a binding that a newer one overtook gives way.
    unsigned m_generation = 0;
    std::function<void()> m_pressHandler;
};

}  // namespace plumcrest::wayland
