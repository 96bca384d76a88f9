#pragma once

#include <QVariant>

#include <optional>

class QDBusConnection;

namespace plumcrest {

// The desktop's light or dark preference as the Settings portal tells it
// (org.freedesktop.appearance color-scheme), for desktops such as GNOME whose Qt palette does not
// follow it.
namespace PortalColorScheme {

enum class Preference { light, dark };

// Asks the portal on `bus`; nothing when there is no portal, it does not answer in a moment, or
// the user expressed no preference.
std::optional<Preference> read(const QDBusConnection& bus);

// The preference in a Read reply: a variant holding the variant of the number (1 dark, 2 light).
std::optional<Preference> fromReply(const QVariant& reply);

}  // namespace PortalColorScheme

}  // namespace plumcrest
