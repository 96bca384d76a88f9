#pragma once

#include "platform/CalendarStore.h"
#include "platform/linux/ConsentTarget.h"
#include "platform/linux/EdsCalendars.h"
#include "platform/linux/IcsCalendarStore.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace plumcrest {

// The user's calendar on this desktop: Evolution Data Server's calendars where the session runs
// it, and the calendar file always. New events go to the chosen calendar (a calendar's UID, or
// kFileChoiceId for the file) while it is there, else to the default: Evolution Data Server's
// default calendar where it runs, else the file. Access is the app's own consent, asked once
// whatever the target, and kept with the calendar file; the question names the target of the
// moment.
class DesktopCalendarStore : public CalendarStore {
public:
    // The chosen calendar's id, read at every save; absent for the default.
    using Choice = std::function<std::optional<std::string>()>;
    // The consent question about the calendar that saves would go to now; answers as
    // IcsCalendarStore::ConsentPrompt does.
    using ConsentPrompt = std::function<std::optional<bool>(const ConsentTarget&)>;

    // Without `eds` every event goes to the file.
    DesktopCalendarStore(ConsentPrompt prompt, Choice chosen, std::optional<EdsCalendars> eds,
                         IcsCalendarStore::Paths paths = IcsCalendarStore::defaultPaths());
    DesktopCalendarStore(const DesktopCalendarStore&) = delete;
    DesktopCalendarStore& operator=(const DesktopCalendarStore&) = delete;

    // The calendar a save would go to now: the chosen one while it is listed, else the default.
    ConsentTarget consentTarget() const;

    void requestAccess(AccessCompletion completion) override;
    CalendarAccess access() const override;
    // The name of the calendar the last listing or save found to be the target; absent until
    // one has run where Evolution Data Server decides.
    std::optional<std::string> targetCalendarName() const override;
    // Evolution Data Server's writable calendars, then the calendar file.
    std::vector<CalendarChoice> calendars() const override;
    // The same with the read-only calendars too, for naming one that then refuses clearly.
    std::vector<CalendarChoice> allCalendars() const;
    SavedEvent save(const CalendarEvent& event) override;

private:
    std::vector<CalendarChoice> choices(bool writableOnly) const;
    // The choice a save would pick among `choices`, or nothing when none is listed.
    std::optional<CalendarChoice> target(const std::vector<CalendarChoice>& choices) const;
    void rememberTarget(std::string name) const;

    IcsCalendarStore m_file;
    Choice m_chosen;
    std::optional<EdsCalendars> m_eds;
    mutable std::mutex m_mutex;
    mutable std::optional<std::string> m_targetName;
};

}  // namespace plumcrest
