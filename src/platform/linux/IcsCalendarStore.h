#pragma once

#include "platform/CalendarStore.h"
#include "platform/linux/CalendarConsent.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace plumcrest {

// The user's local calendar as an RFC 5545 file that calendar applications can subscribe to.
// Access is the app's own consent, asked once through `prompt` and remembered beside the file.
class IcsCalendarStore : public CalendarStore {
public:
    // A dismissed question records nothing and is not a grant; a prompt that cannot ask throws
    // PlatformFailure, whose description becomes the request's error.
    using ConsentPrompt = CalendarConsent::Prompt;

    struct Paths {
        std::filesystem::path calendarFile;
        std::filesystem::path consentFile;
    };

    // $XDG_DATA_HOME/plumcrest/calendar.ics and calendar-consent beside it.
    static Paths defaultPaths();

    explicit IcsCalendarStore(ConsentPrompt prompt, Paths paths = defaultPaths());

    const std::filesystem::path& calendarFile() const { return m_paths.calendarFile; }
    const std::filesystem::path& consentFile() const { return m_paths.consentFile; }

    void requestAccess(AccessCompletion completion) override;
    CalendarAccess access() const override;
    // The calendar file's name.
    std::optional<std::string> targetCalendarName() const override;
    // The calendar file alone.
    std::vector<CalendarChoice> calendars() const override;
    // Appends the event to the calendar file; the event's `calendar` is not consulted since the
    // store has one calendar. Throws PlatformFailure without access or when the file cannot be
    // written, leaving the file as it was.
    SavedEvent save(const CalendarEvent& event) override;

private:
    ConsentPrompt m_prompt;
    Paths m_paths;
    CalendarConsent m_consent;
};

}  // namespace plumcrest
