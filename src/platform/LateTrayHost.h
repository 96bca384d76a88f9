#pragma once

#include <QIcon>
#include <QMenu>
#include <QString>

#include <functional>

namespace plumcrest {

// The app's tray item on the desktop bus, for the tray hosts there: those that start after the
// app, which the toolkit's own item would never reach (it settles at start whether it uses the
// bus), and those already running, so that every host shows the same item, whenever it started.
class LateTrayHost {
public:
    virtual ~LateTrayHost() = default;

    // Whether a host on the bus runs now; the toolkit's own item then stays hidden, since it
    // would be a second item on the bus.
    virtual bool isHostRunning() const = 0;

    // Offers the item to every such host from now on; once is enough. The menu stays the
    // caller's; a host's primary click runs `activated`.
    virtual void offer(const QIcon& icon, const QString& name, QMenu& menu, std::function<void()> activated) = 0;
};

}  // namespace plumcrest
