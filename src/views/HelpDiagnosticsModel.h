#pragma once

#include "state/Observable.h"
#include "views/HelpDiagnosticsServices.h"

#include <QCoroTask>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>

namespace plumcrest {

// What the help window shows about the session and the calendar permission, read from its own service object when
// asked, never polled. Main thread only.
class HelpDiagnosticsModel : public ObservableObject {
    Q_OBJECT
public:
    static QString calendarCheckCompletedText();

    explicit HelpDiagnosticsModel(std::shared_ptr<HelpDiagnosticsServices> services, QObject* parent = nullptr);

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
    static QCoro::Task<> runCalendarCheck(QPointer<HelpDiagnosticsModel> self,
                                          std::shared_ptr<HelpDiagnosticsServices> services);

    std::shared_ptr<HelpDiagnosticsServices> m_services;
};

}  // namespace plumcrest
