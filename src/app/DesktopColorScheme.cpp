#include "app/DesktopColorScheme.h"

#include "views/ViewColors.h"

#include <QApplication>

namespace plumcrest {

DesktopColorScheme::DesktopColorScheme(PortalColorScheme& portal, QObject* parent)
    : QObject(parent)
    , m_portal(portal)
{
    follow();
    connect(&m_portal, &PortalColorScheme::preferenceChanged, this, &DesktopColorScheme::follow);
}

void DesktopColorScheme::follow()
{
    using views::ViewColors::Scheme;
    if (m_replaced) {
        // A palette with no roles of its own is the desktop's again. The windows redraw once,
        // after this turn, so going through it to the other scheme shows nothing of it.
        QApplication::setPalette(QPalette());
        m_replaced = false;
    }
    const auto preference = m_portal.preference();
    if (!preference) {
        return;
    }
    const Scheme wanted = *preference == PortalColorScheme::Preference::dark ? Scheme::dark : Scheme::light;
    if (views::ViewColors::scheme() != wanted) {
        QApplication::setPalette(views::ViewColors::paletteFor(wanted));
        m_replaced = true;
    }
}

}  // namespace plumcrest
