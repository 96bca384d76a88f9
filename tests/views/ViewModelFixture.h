#pragma once

#include "model/CalendarEventDetails.h"
#include "platform/fake/FakeAutostart.h"
#include "platform/fake/FakePreferenceStore.h"
#include "platform/fake/FakeScreens.h"
#include "state/AppSettingsStore.h"
#include "state/AppViewModel.h"
#include "state/FakeDesktopShortcut.h"
#include "state/FakeViewModelServices.h"
#include "state/PanelRequests.h"

#include <gtest/gtest.h>

#include <memory>

namespace plumcrest::testing {

// An event as a conversion fills the form.
inline CalendarEventDetails lunch()
{
    return {"Lunch with Ana", "Bring the draft.", "Cafe Rosa", "2025-03-14", "", "12:30", "", "Europe/Berlin"};
}

// The real view model and settings store over fakes, as the views observe them.
class ViewModelFixture : public ::testing::Test {
protected:
    std::shared_ptr<FakePreferenceStore> defaults = std::make_shared<FakePreferenceStore>();
    std::shared_ptr<FakeAutostart> autostart = std::make_shared<FakeAutostart>();
    std::shared_ptr<FakeViewModelServices> services = std::make_shared<FakeViewModelServices>();
    std::shared_ptr<FakeScreens> screens = std::make_shared<FakeScreens>();
    FakeDesktopShortcut shortcut;
    PanelRequests panelRequests;
    std::unique_ptr<AppSettingsStore> settings;
    std::unique_ptr<AppViewModel> viewModel;

    // What the settings' calendar listing finds.
    std::vector<CalendarChoice> calendarChoices;

    void SetUp() override { makeState(); }

    static QCoro::Task<std::vector<CalendarChoice>> listed(std::vector<CalendarChoice> choices) { co_return choices; }

    // Builds the state again, for tests that store preferences first.
    void makeState()
    {
        viewModel.reset();
        settings = std::make_unique<AppSettingsStore>(AppSettingsStore::Collaborators{
            defaults, autostart, shortcut.registrar(), [this] { return listed(calendarChoices); }});
        viewModel = std::make_unique<AppViewModel>(
            AppViewModel::Collaborators{services, services, services, services, settings.get(), shortcut.registrar(), screens, &panelRequests, [] { return std::string("Europe/Berlin"); }});
    }
};

}  // namespace plumcrest::testing
