#pragma once

#include "state/AppViewModel.h"

#include <QWidget>

class QComboBox;

namespace plumcrest::views {

class RedrawScheduler;
class StyledLabel;
class ToggleSwitch;

// The settings window's content: launch at login, the shortcut letter with the current
// shortcut, and the lines that say why a setting did not take effect. Always drawn from the
// settings store's current values.
class SettingsView : public QWidget {
    Q_OBJECT
public:
    explicit SettingsView(AppViewModel& viewModel, QWidget* parent = nullptr);

private:
    void render();

    AppViewModel& m_viewModel;
    AppSettingsStore& m_settings;
    RedrawScheduler* m_redraw;

    ToggleSwitch* m_launchAtLogin;
    QComboBox* m_shortcutMenu;
    StyledLabel* m_currentShortcut;
    StyledLabel* m_shortcutUnavailable;
    StyledLabel* m_trayMissing;
    StyledLabel* m_launchAtLoginError;
};

}  // namespace plumcrest::views
