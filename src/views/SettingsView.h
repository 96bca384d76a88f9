#pragma once

#include "model/DisplaySession.h"
#include "state/AppViewModel.h"

#include <QWidget>

class QComboBox;

namespace plumcrest::views {

class RedrawScheduler;
class StyledLabel;
class ToggleSwitch;

// The settings window's content: launch at login, the shortcut letter with the current
// shortcut, the calendar events are saved to, and the lines that say why a setting did not take
// effect. Always drawn from the
// settings store's current values.
class SettingsView : public QWidget {
    Q_OBJECT
public:
    // On a Wayland session a refused shortcut is the desktop's refusal, not another application's.
    SettingsView(AppViewModel& viewModel, DisplaySession session, QWidget* parent = nullptr);

protected:
    // The calendars are listed again each time the window shows: accounts come and go.
    void showEvent(QShowEvent* event) override;

private:
    void render();
    void renderCalendarChoices();

    AppViewModel& m_viewModel;
    AppSettingsStore& m_settings;
    DisplaySession m_session;
    RedrawScheduler* m_redraw;

    ToggleSwitch* m_launchAtLogin;
    QComboBox* m_shortcutMenu;
    QComboBox* m_calendarMenu;
    StyledLabel* m_currentShortcut;
    StyledLabel* m_shortcutUnavailable;
    StyledLabel* m_trayMissing;
    StyledLabel* m_launchAtLoginError;
};

}  // namespace plumcrest::views
