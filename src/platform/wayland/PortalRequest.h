#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

#include <QCoroTask>

#include <optional>

namespace plumcrest::wayland {

// One call to a desktop-portal method that answers later through a Request object: the answer
// may wait for the user's choice in a dialog of the desktop.
class PortalRequest : public QObject {
    Q_OBJECT
public:
    // The Response codes of a Request.
    static constexpr uint kSuccess = 0;

    // Calls interface.method on the portal with the arguments followed by the options, which
    // gain the handle token. The Response's results, or nothing when the portal is missing, the
    // call failed, or the user or the desktop refused.
    static QCoro::Task<std::optional<QVariantMap>> call(QDBusConnection bus, QString interface, QString method,
                                                       QVariantList arguments, QVariantMap options);

    // The portal's bus name and object.
    static const QString& service();
    static const QString& path();
    // A token no earlier call of this process used, for the handles the portal creates.
    static QString newToken();
    // The object path of a Request or Session the portal creates for this token: the caller's
    // unique bus name, without ':' and with '_' for '.', then the token.
    static QString handlePath(const QDBusConnection& bus, const QString& kind, const QString& token);

signals:
    void answered(uint response, const QVariantMap& results);

private slots:
    void onResponse(uint response, const QVariantMap& results);

private:
    PortalRequest(QDBusConnection bus, QString path);
    ~PortalRequest() override;

    void listen(QString path);

    QDBusConnection m_bus;
    QString m_path;
};

}  // namespace plumcrest::wayland
