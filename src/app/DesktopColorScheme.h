#pragma once

#include "platform/linux/PortalColorScheme.h"

#include <QObject>

namespace plumcrest {

// Keeps the application palette to the desktop's light or dark choice while the app runs: the
// palette the desktop gives Qt, unless the Settings portal prefers the other scheme, which Qt 6.4
// does not read (GNOME); then the views' palette of that scheme. Open windows follow each change.
class DesktopColorScheme : public QObject {
    Q_OBJECT

public:
    explicit DesktopColorScheme(PortalColorScheme& portal, QObject* parent = nullptr);

private:
    void follow();

    PortalColorScheme& m_portal;
    // Whether the palette in force is ours rather than the desktop's.
    bool m_replaced = false;
};

}  // namespace plumcrest
