#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariant>

#include <optional>

class QDBusVariant;

namespace plumcrest {

// The desktop's light or dark preference as the Settings portal tells it
// (org.freedesktop.appearance color-scheme), for desktops such as GNOME whose Qt palette does not
// follow it: read once at start and followed while the app runs.
class PortalColorScheme : public QObject {
    Q_OBJECT

public:
    enum class Preference { light, dark };

    // Reads the preference on `bus` and listens for the portal's changes to it.
    explicit PortalColorScheme(QDBusConnection bus, QObject* parent = nullptr);

    // Nothing when there is no portal, it did not answer in a moment, or the user expressed no
    // preference.
    std::optional<Preference> preference() const { return m_preference; }

    // Asks the portal on `bus` once.
    static std::optional<Preference> read(const QDBusConnection& bus);

    // The preference in a Read reply or a change: a variant holding the number (1 dark, 2 light),
    // wrapped in a variant once more by Read.
    static std::optional<Preference> fromReply(const QVariant& reply);

signals:
    // The preference changed; preference() tells the new one.
    void preferenceChanged();

private slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    std::optional<Preference> m_preference;
};

}  // namespace plumcrest
