#pragma once

#include "model/CalendarDestinationLink.h"

#include <string>

namespace plumcrest {

// What the app opens on the desktop: web addresses, a destination's draft, and the places where
// the user changes what the app may do. They report nothing.
class Openers {
public:
    virtual ~Openers() = default;

    // Opens the destination's web draft; the local destination has none.
    virtual void openCalendarLink(const CalendarDestinationLink& link) = 0;
    // Asks our calendar consent again, so that a refusal can be undone.
    virtual void askCalendarConsentAgain() = 0;
    virtual void openKeyboardSettings() = 0;
    virtual void openURL(const std::string& url) = 0;
};

}  // namespace plumcrest
