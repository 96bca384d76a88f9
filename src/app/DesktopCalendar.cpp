#include "app/DesktopCalendar.h"

#include "model/AppPreferences.h"
#include "platform/linux/EdsCalendars.h"

namespace plumcrest {

std::shared_ptr<DesktopCalendarStore> makeDesktopCalendar(DesktopCalendarStore::ConsentPrompt prompt,
                                                          std::shared_ptr<PreferenceStore> preferences,
                                                          std::optional<std::string> fixedChoice)
{
    auto chosen = [preferences = std::move(preferences), fixedChoice = std::move(fixedChoice)] {
        return fixedChoice ? fixedChoice : preferences->string(AppPreferences::calendarTarget);
    };
    std::optional<EdsCalendars> eds;
    if (EdsCalendars::isRunning()) {
        eds.emplace();
    }
    return std::make_shared<DesktopCalendarStore>(std::move(prompt), std::move(chosen), std::move(eds));
}

}  // namespace plumcrest
