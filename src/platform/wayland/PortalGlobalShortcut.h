#pragma once

#include "platform/GlobalShortcut.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <QCoroTask>


namespace plumcrest::wayland {

// Super+Shift+letter through the desktop portal's GlobalShortcuts interface: each binding is a
// session of its own, in which the desktop may ask the user to accept or change the trigger,
// and whose activations reach the press handler on the main thread. A grab is answered later:
// grab() says true while the desktop decides, and the outcome handler hears its answer.
class PortalGlobalShortcut : public QObject, public GlobalShortcut {
    Q_OBJECT
public:
    static constexpr const char* kShortcutId = "capture";

    // The application id names the app to desktops whose portal can be told it (the host
    // registry of newer portals); others find it themselves.
    PortalGlobalShortcut(QDBusConnection bus, QString applicationId, QObject* parent = nullptr);
    ~PortalGlobalShortcut() override;

    bool grab(ShortcutKey letter) override;
    void release() override;
    bool setPressHandler(PressHandler handler) override;
    Binding binding() const override { return Binding::desktopPortal; }
    void setOutcomeHandler(OutcomeHandler handler) override { m_outcomeHandler = std::move(handler); }

    // Binds Super+Shift+letter in place of any earlier binding. True once the desktop bound it;
    // false when there is no portal or no GlobalShortcuts in it, when it or the user refused, or
    // when a later bind() or release() came first.
    QCoro::Task<bool> bind(ShortcutKey letter);

    // How the XDG shortcuts specification writes Super+Shift+letter.
    static QString triggerFor(ShortcutKey letter);

private slots:
    void onActivated(const QDBusObjectPath& session, const QString& shortcutId, qulonglong timestamp,
                     const QVariantMap& options);

private:
    QCoro::Task<> bindAndReport(ShortcutKey letter);
    QCoro::Task<> registerApplication();
    QCoro::Task<QString> createSession();
    QCoro::Task<bool> bindInSession(QString session, ShortcutKey letter);
    void closeCurrentSession();
    void closeSession(const QString& session);

    QDBusConnection m_bus;
    QString m_applicationId;
    bool m_registered = false;
    QString m_session;
    // Counts bind() and release() calls, so a binding that a newer one overtook gives way.
    unsigned m_generation = 0;
    PressHandler m_pressHandler;
    OutcomeHandler m_outcomeHandler;
};

}  // namespace plumcrest::wayland
