#pragma once

#include "platform/CalendarStore.h"
#include "platform/PreferenceStore.h"
#include "platform/linux/IcsCalendarStore.h"

#include <memory>
#include <optional>
#include <string>

namespace plumcrest {

// The calendar of this session: Evolution Data Server's where the session bus has it running,
// the calendar file always. `fixedChoice` (the command line's --calendar) wins over the choice
// kept in the preferences.
std::shared_ptr<CalendarStore> makeDesktopCalendar(IcsCalendarStore::ConsentPrompt prompt,
                                                   std::shared_ptr<PreferenceStore> preferences,
                                                   std::optional<std::string> fixedChoice = std::nullopt);

}  // namespace plumcrest
