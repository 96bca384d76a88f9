#pragma once

#include <QIcon>
#include <QMenu>
#include <QString>

#include <functional>

namespace plumcrest {

// The app's tray item for tray hosts that start after the app on the desktop bus. The toolkit
// settles at start whether its own item uses the bus, so a host that starts later would not
// see the app otherwise.
class LateTrayHost {
public:
    virtual ~LateTrayHost() = default;

    // Offers the item to every such host from now on; once is enough. The menu stays the
    // caller's; a host's primary click runs `activated`.
    virtual void offer(const QIcon& icon, const QString& name, QMenu& menu, std::function<void()> activated) = 0;
};

}  // namespace plumcrest
