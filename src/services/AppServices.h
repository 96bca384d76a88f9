#pragma once

#include "backend/APIClient.h"
#include "model/CalendarDestinationLink.h"
#include "model/CalendarEventDetails.h"
#include "platform/AppIdentity.h"
#include "platform/CalendarStore.h"
#include "platform/PreferenceStore.h"
#include "platform/SettingsOpener.h"
#include "platform/Workspace.h"
#include "protocol/WireMessages.h"
#include "services/EventDateResolution.h"
#include "services/SelectionCapture.h"

#include <QCoroTask>

#include <memory>
#include <string>
#include <vector>

namespace plumcrest {

// Everything the view model and the help window need from the outside world: registration and
// conversion with the backend, the selected text, the local calendar and the openers. Lives on the main thread;
// its asynchronous operations resume there. Failures are thrown: AppError, PlatformFailure, or
// the JSON reader's JsonDecodeError.
class AppServices {
public:
    struct Ports {
        std::shared_ptr<PreferenceStore> defaults;
        std::shared_ptr<CalendarStore> calendar;
        std::shared_ptr<Workspace> workspace;
        std::shared_ptr<AppIdentity> identity;
        // The zone an event without a usable zone of its own is read in.
        CurrentTimeZone currentTimeZone = systemTimeZone;
        // Reads the user's selection; absent where nothing can be selected (the command line).
        std::shared_ptr<SelectionCapture> selection = nullptr;
        // Absent where no settings can be opened (the command line).
        std::shared_ptr<SettingsOpener> settingsOpener = nullptr;
    };

    AppServices(Ports ports, APIClient apiClient);

    // Registration and conversion.
    QCoro::Task<std::string> ensureRegistered();
    QCoro::Task<TextConversionResponse> convertSelection(std::string text);

    // Selected text, and whether this session lets it be read.
    QCoro::Task<std::string> captureSelectedText();
    bool selectionAccessAllowed() const;

    // Dates and web links of an event; both throw AppError::invalidDates().
    ResolvedDateRange resolvedDateRange(const CalendarEventDetails& details) const;
    std::vector<CalendarDestinationLink> calendarLinks(const CalendarEventDetails& details) const;

    // Local calendar. Saving and listing run off the main thread: the calendar service may take
    // its time.
    QCoro::Task<SavedEvent> saveToCalendar(CalendarEventDetails details);
    QCoro::Task<std::vector<CalendarChoice>> calendars();
    // Shows the day (yyyy-MM-dd) of an event that was saved.
    void showSavedEvent(const std::string& isoDate, const SavedEvent& saved);
    QCoro::Task<bool> requestCalendarPermissionIfNeeded();
    std::string calendarPermissionStatusText() const;
    std::optional<std::string> targetCalendarName() const;

    // Openers; they report nothing.
    void openCalendarLink(const CalendarDestinationLink& link);
    void askCalendarConsentAgain();
    void openKeyboardSettings();
    void openURL(const std::string& url);
    QCoro::Task<void> openBugReport();

private:
    QCoro::Task<bool> requestCalendarAccess();
    void openSettings(SettingsOpener::Page page);

    Ports m_ports;
    APIClient m_apiClient;
};

}  // namespace plumcrest
