#pragma once

#include "state/Observable.h"
#include "platform/SessionCapabilities.h"
#include "services/EventCalendar.h"
#include "services/Openers.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plumcrest {

// What the help window shows about the session and the calendar permission, read from the
// calendar when asked, never polled. Main thread only.
class HelpDiagnosticsModel : public ObservableObject {
    Q_OBJECT
public:
    static QString calendarCheckCompletedText();

    struct Collaborators {
        std::shared_ptr<EventCalendar> calendar;
        std::shared_ptr<Openers> openers;
        // What the chosen adapters can do in this session, asked at each refresh.
        std::function<SessionCapabilities()> capabilities;
        // The calendar file's path, shown where no calendar service holds the events.
        std::string calendarFile;
    };

    explicit HelpDiagnosticsModel(Collaborators collaborators, QObject* parent = nullptr);

    Observable<SessionCapabilities> capabilities{this, "capabilities", SessionCapabilities{}};
    Observable<std::string> calendarStatus{this, "calendarStatus", std::string("Unknown")};
    Observable<std::optional<std::string>> permissionMessage{this, "permissionMessage", std::nullopt};
    Observable<std::optional<std::string>> targetCalendar{this, "targetCalendar", std::nullopt};
    Observable<std::string> calendarFile{this, "calendarFile", std::string()};

    void refresh();
    void openKeyboardSettings();
    // Starts the check and returns at once; the outcome arrives as permissionMessage.
    void requestCalendarPermission();
    void askCalendarConsentAgain();

private:
    static QCoro::Task<> runCalendarCheck(QPointer<HelpDiagnosticsModel> self, std::shared_ptr<EventCalendar> calendar);

    Collaborators m_collaborators;
};

}  // namespace plumcrest
