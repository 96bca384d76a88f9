#pragma once

#include "model/CalendarDestinationLink.h"
#include "model/CalendarEventDetails.h"
#include "model/ParserPhase.h"
#include "model/ShortcutKey.h"
#include "platform/Screens.h"
#include "state/AppSettingsStore.h"
#include "state/PanelRequests.h"
#include "state/Observable.h"
#include "services/Conversion.h"
#include "services/EventCalendar.h"
#include "services/Openers.h"
#include "services/ShortcutRegistrar.h"
#include "services/TextCapture.h"

#include <QCoroTask>
#include <QPointer>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plumcrest {

// The state of the quick-event flow and its sequencing: capture on the shortcut, convert,
// fill the form, build the destinations, save; every failure becomes a message. Main thread
// only. Operations return at once; those that start a task run it from the event loop, after
// the caller has returned, and report only through the observable properties.
class AppViewModel : public ObservableObject {
    Q_OBJECT
public:
    struct Collaborators {
        std::shared_ptr<Conversion> conversion;
        std::shared_ptr<TextCapture> capture;
        std::shared_ptr<EventCalendar> calendar;
        std::shared_ptr<Openers> openers;
        AppSettingsStore* settings = nullptr;
        ShortcutRegistrar* shortcut = nullptr;
        std::shared_ptr<Screens> screens;
        PanelRequests* panelRequests = nullptr;
        // The host's zone (IANA) as it is now, which a blank event starts in.
        std::function<std::string()> hostTimeZone;
    };

    // The success line after a save: where the event went, or the store's notice when it did
    // not go where it was meant to.
    static std::string savedText(const SavedEvent& saved);
    // The local destination's subtitle once the calendar a save goes to is known, in the user's
    // language; before that the destination keeps its own.
    static std::string localDestinationSubtitle(const std::string& calendarName);
    // The user's text for a failure, translated where it is a text of our own.
    static std::string errorText(std::exception_ptr failure);

    // Starts no work and subscribes to nothing but its own announcements.
    explicit AppViewModel(Collaborators collaborators, QObject* parent = nullptr);

    // In declaration order; the panel's form writes eventDetails directly.
    Observable<CalendarEventDetails> eventDetails;
    Observable<ParserPhase> phase{this, "phase", ParserPhase::idle};
    Observable<bool> isLoading{this, "isLoading", false};
    Observable<std::optional<std::string>> errorMessage{this, "errorMessage", std::nullopt};
    Observable<std::optional<std::string>> successMessage{this, "successMessage", std::nullopt};
    Observable<std::string> userMessage{this, "userMessage", std::string()};
    Observable<std::vector<CalendarDestinationLink>> calendarLinks{this, "calendarLinks", {}};
    Observable<bool> showCalendarSettingsAction{this, "showCalendarSettingsAction", false};
    // Set after a save: the panel offers to show the event's day.
    Observable<bool> showSavedEventAction{this, "showSavedEventAction", false};
    // False on a desktop that shows no tray icons: the windows then say how to reach the app.
    Observable<bool> trayIconShown{this, "trayIconShown", true};

    AppSettingsStore& settings() const { return *m_settings; }

    // Registers the shortcut for the stored letter and starts making sure the install is
    // registered; a second call does nothing.
    void bootstrap();
    void captureAndConvertSelection();
    // What a press of the shortcut does, for "plumcrest capture" where the desktop binds the key.
    // A press while the panel shows the event of the text still highlighted gives the panel the
    // keyboard instead of converting the same text again.
    void handleShortcutPress();
    // Tells whether the panel is on screen; without it the panel counts as closed.
    void setPanelShown(std::function<bool()> panelShown) { m_panelShown = std::move(panelShown); }
    // Converts one captured text and fills the form; throws its failures.
    QCoro::Task<void> convertCurrentText(std::string text);
    void saveEvent();
    // The destinations of the event on the form, the local one named after the calendar a save goes
    // to; done by itself whenever the form's event changes once it is ready.
    void refreshCalendarLinks();
    void openBugReport();
    void updateShortcutKey(ShortcutKey key);

    void openCalendarLink(const CalendarDestinationLink& link);
    void askCalendarConsentAgain();
    void openURL(const std::string& url);
    // Shows the day of the event saved last.
    void showSavedEvent();

private:
    static bool isCalendarPermissionError(std::exception_ptr failure);

    std::function<void()> shortcutHandler();
    // Throws AppError::invalidDates().
    std::vector<CalendarDestinationLink> destinationsFor(const CalendarEventDetails& details) const;
    void followEventDetails(const char* property);
    void resetEvent();
    bool isLatestFlow(std::uint64_t flow) const { return flow == m_latestFlow; }

    static QCoro::Task<> runShortcutPress(QPointer<AppViewModel> self, std::shared_ptr<Screens> screens,
                                          QPointer<PanelRequests> panelRequests);
    static QCoro::Task<> runRegistration(QPointer<AppViewModel> self);
    static QCoro::Task<> runCaptureFlow(QPointer<AppViewModel> self);
    static QCoro::Task<> convert(QPointer<AppViewModel> self, std::string text, std::uint64_t flow);
    static QCoro::Task<> runSave(QPointer<AppViewModel> self);
    static QCoro::Task<> runBugReport(QPointer<AppViewModel> self);

    // The last save and the day of its event, for showSavedEvent.
    std::optional<std::pair<std::string, SavedEvent>> m_lastSaved;

    AppSettingsStore* m_settings;
    // Shared, so a task still waiting keeps the service it runs in.
    std::shared_ptr<Conversion> m_conversion;
    std::shared_ptr<TextCapture> m_capture;
    std::shared_ptr<EventCalendar> m_calendar;
    std::shared_ptr<Openers> m_openers;
    bool m_hasBootstrapped = false;

    ShortcutRegistrar* m_shortcut;
    std::shared_ptr<Screens> m_screens;
    QPointer<PanelRequests> m_panelRequests;
    std::function<std::string()> m_hostTimeZone;
    // Each capture flow takes the next number; only the flow holding the latest one may assign
    // after its waits, so a slow earlier flow cannot overwrite a newer selection's result.
    std::uint64_t m_latestFlow = 0;
    std::function<bool()> m_panelShown;
    // While the links' refresh after an edit is on its way: the record before the edit.
    bool m_linksFollowQueued = false;
    CalendarEventDetails m_detailsBeforeEdit;
    // The trimmed text whose event the form shows; empty while it shows none.
    std::string m_convertedText;
};

}  // namespace plumcrest
