#pragma once

#include "platform/LateTrayHost.h"

#include <QPointer>

namespace plumcrest {

// Keeps what was offered; `click()` is a host's primary click.
class FakeLateTrayHost : public LateTrayHost {
public:
    QString name;
    QPointer<QMenu> menu;
    int offers = 0;
    bool hostRunning = false;

    bool isHostRunning() const override { return hostRunning; }

    void offer(const QIcon& icon, const QString& offeredName, QMenu& offeredMenu,
               std::function<void()> activated) override
    {
        ++offers;
        m_icon = icon;
        name = offeredName;
        menu = &offeredMenu;
        m_activated = std::move(activated);
    }

    void click() const
    {
        if (m_activated) {
            m_activated();
        }
    }

    bool hasIcon() const { return !m_icon.isNull(); }
    const QIcon& icon() const { return m_icon; }

private:
    QIcon m_icon;
    std::function<void()> m_activated;
};

}  // namespace plumcrest
