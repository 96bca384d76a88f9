#pragma once

#include "platform/AppIdentity.h"
#include "state/AppSettingsStore.h"
#include "views/HelpDiagnosticsModel.h"

#include <QScrollArea>

class QLayout;
class QPushButton;
class QToolButton;

namespace plumcrest::views {

class DebugRow;
class PermissionCard;
class RedrawScheduler;
class StyledLabel;

// The help window's content: how to use the app in four steps, how this session reads the
// selection and delivers the shortcut, the calendar permission with its buttons, and a collapsible
// section of diagnostic values. Every time it is shown it refreshes the statuses.
class HelpView : public QScrollArea {
    Q_OBJECT
public:
    HelpView(HelpDiagnosticsModel& diagnostics, const AppSettingsStore& settings, const AppIdentity& identity,
             QWidget* parent = nullptr);

    HelpDiagnosticsModel& diagnostics() const { return m_diagnostics; }
    bool showDebugStatus() const { return m_showDebugStatus; }
    void setShowDebugStatus(bool shown);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLayout* makeCalendarFileGroup();

    void render();

    HelpDiagnosticsModel& m_diagnostics;
    const AppSettingsStore& m_settings;
    const AppIdentity& m_identity;
    RedrawScheduler* m_redraw;
    bool m_showDebugStatus = false;

    PermissionCard* m_selectionCard;
    StyledLabel* m_shortcutLine;
    QPushButton* m_openKeyboardSettings;
    PermissionCard* m_calendarCard;
    StyledLabel* m_permissionMessage;
    QToolButton* m_debugToggle;
    QWidget* m_debugContent;
    DebugRow* m_selectionRow;
    DebugRow* m_calendarRow;
    DebugRow* m_appIdRow;
    DebugRow* m_programRow;
    StyledLabel* m_targetCalendar = nullptr;
    StyledLabel* m_calendarFile = nullptr;
    QPushButton* m_copyCalendarFile = nullptr;
};

}  // namespace plumcrest::views
