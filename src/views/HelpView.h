#pragma once

#include "platform/AppIdentity.h"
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

// The help window's content: how to use the app in four steps, the two permissions with their
// buttons, and a collapsible section of diagnostic values. Every time it is shown it refreshes
// the permission statuses.
class HelpView : public QScrollArea {
    Q_OBJECT
public:
    HelpView(HelpDiagnosticsModel& diagnostics, const AppIdentity& identity, QWidget* parent = nullptr);

    HelpDiagnosticsModel& diagnostics() const { return m_diagnostics; }
    bool showDebugStatus() const { return m_showDebugStatus; }
    void setShowDebugStatus(bool shown);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLayout* makeCalendarFileGroup();

    void render();

    HelpDiagnosticsModel& m_diagnostics;
    const AppIdentity& m_identity;
    RedrawScheduler* m_redraw;
    bool m_showDebugStatus = false;

    PermissionCard* m_accessibilityCard;
    PermissionCard* m_calendarCard;
    StyledLabel* m_permissionMessage;
    QToolButton* m_debugToggle;
    QWidget* m_debugContent;
    DebugRow* m_trustedRow;
    DebugRow* m_calendarRow;
    DebugRow* m_bundleIdRow;
    DebugRow* m_bundlePathRow;
    StyledLabel* m_targetCalendar = nullptr;
    StyledLabel* m_calendarFile = nullptr;
    QPushButton* m_copyCalendarFile = nullptr;
};

}  // namespace plumcrest::views
