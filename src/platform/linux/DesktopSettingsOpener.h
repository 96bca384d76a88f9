#pragma once

#include "platform/SettingsOpener.h"

#include <functional>

namespace plumcrest {

// The settings of GNOME and KDE, told apart by XDG_CURRENT_DESKTOP. No desktop has a page for
// the app's calendar consent, so calendar access is the app's own question again.
class DesktopSettingsOpener : public SettingsOpener {
public:
    explicit DesktopSettingsOpener(std::function<void()> showCalendarConsent);

    bool open(Page page) override;

private:
    std::function<void()> m_showCalendarConsent;
};

}  // namespace plumcrest
