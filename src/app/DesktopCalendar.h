#pragma once

#include "platform/PreferenceStore.h"
#include "platform/linux/DesktopCalendarStore.h"

#include <memory>
#include <optional>
#include <string>

namespace plumcrest {

// The calendar of this session: Evolution Data Server's where the session bus has it running,
// the calendar file always. `fixedChoice` (the command line's --calendar) wins over the choice
// kept in the preferences.
std::shared_ptr<DesktopCalendarStore> makeDesktopCalendar(DesktopCalendarStore::ConsentPrompt prompt,
                                                          std::shared_ptr<PreferenceStore> preferences,
                                                          std::optional<std::string> fixedChoice = std::nullopt);

}  // namespace plumcrest
