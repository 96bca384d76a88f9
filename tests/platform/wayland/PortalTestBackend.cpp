// A GlobalShortcuts backend for the desktop portal's frontend, for tests: it binds what it is
// asked to, or refuses when told to, and reports activations when told to. The test drives it
// through app.plumcrest.test.PortalControl at /control.

#include "platform/wayland/PortalShortcut.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>

#include <cstdio>

namespace {

using plumcrest::wayland::PortalShortcuts;

constexpr uint kSuccess = 0;
constexpr uint kCancelled = 1;

// The frontend closes a backend session when its client does.
class Session : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.impl.portal.Session")

public slots:
    void Close() { deleteLater(); }
};

class GlobalShortcutsBackend : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.impl.portal.GlobalShortcuts")
    Q_PROPERTY(uint version READ version CONSTANT)

public:
    uint version() const { return 1; }

    bool refuse = false;
    QString lastSession;
    QString lastTrigger;

signals:
    void Activated(const QDBusObjectPath& session, const QString& shortcutId, qulonglong timestamp,
                   const QVariantMap& options);

public slots:
    uint CreateSession(const QDBusObjectPath&, const QDBusObjectPath& session, const QString&,
                       const QVariantMap&, QVariantMap&)
    {
        QDBusConnection::sessionBus().registerObject(session.path(), new Session, QDBusConnection::ExportAllSlots);
        return kSuccess;
    }

    // The shortcuts' type spelt out: QtDBus matches slots by the names of their types.
    uint BindShortcuts(const QDBusObjectPath&, const QDBusObjectPath& session,
                       const QList<plumcrest::wayland::PortalShortcut>& shortcuts, const QString&,
                       const QVariantMap&, QVariantMap& results)
    {
        if (refuse) {
            return kCancelled;
        }
        lastSession = session.path();
        PortalShortcuts bound;
        for (const auto& shortcut : shortcuts) {
            lastTrigger = shortcut.properties.value(QStringLiteral("preferred_trigger")).toString();
            QVariantMap properties = shortcut.properties;
            properties.remove(QStringLiteral("preferred_trigger"));
            properties.insert(QStringLiteral("trigger_description"), lastTrigger);
            bound.append({shortcut.id, properties});
        }
        results.insert(QStringLiteral("shortcuts"), QVariant::fromValue(bound));
        return kSuccess;
    }
};

class Control : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.plumcrest.test.PortalControl")

public:
    explicit Control(GlobalShortcutsBackend& backend)
        : m_backend(backend)
    {
    }

public slots:
    void SetRefuse(bool refuse) { m_backend.refuse = refuse; }
    QString LastTrigger() const { return m_backend.lastTrigger; }
    // Presses the shortcut with this id in the session that bound last.
    void Activate(const QString& shortcutId)
    {
        emit m_backend.Activated(QDBusObjectPath(m_backend.lastSession), shortcutId, 0, {});
    }

private:
    GlobalShortcutsBackend& m_backend;
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s BUS-NAME\n", argv[0]);
        return 2;
    }
    plumcrest::wayland::registerPortalShortcutTypes();
    GlobalShortcutsBackend backend;
    Control control(backend);
    QDBusConnection bus = QDBusConnection::sessionBus();
    const auto exported = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals
                          | QDBusConnection::ExportAllProperties;
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &backend, exported)
        || !bus.registerObject(QStringLiteral("/control"), &control, QDBusConnection::ExportAllSlots)
        || !bus.registerService(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "portal test backend: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}

#include "PortalTestBackend.moc"
