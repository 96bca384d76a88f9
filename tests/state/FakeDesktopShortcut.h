#pragma once

#include "platform/fake/FakeGlobalShortcut.h"
#include "services/ShortcutRegistrar.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plumcrest::testing {

// The app's shortcut registrar over a fake desktop shortcut: records the letter of every
// registration, and plays the desktop's presses and refusals.
class FakeDesktopShortcut {
public:
    std::vector<ShortcutKey> registered;
    std::function<void(const std::string&)> log = [](const std::string&) {};

    FakeDesktopShortcut()
        : m_desktop(new RecordingShortcut(*this))
        , m_registrar(std::unique_ptr<GlobalShortcut>(m_desktop))
    {
    }

    ShortcutRegistrar* registrar() { return &m_registrar; }
    FakeGlobalShortcut& desktop() { return *m_desktop; }

    // A press of the registered letter.
    void press() { m_desktop->press(m_registrar.currentShortcutKey()); }
    // The desktop takes the shortcut away, or gives it back.
    void setRefused(bool refused) { m_desktop->answer(!refused); }

private:
    class RecordingShortcut : public FakeGlobalShortcut {
    public:
        explicit RecordingShortcut(FakeDesktopShortcut& owner)
            : m_owner(owner)
        {
        }
        bool grab(ShortcutKey letter) override
        {
            m_owner.log("registerShortcut " + letter.rawValue());
            m_owner.registered.push_back(letter);
            return FakeGlobalShortcut::grab(letter);
        }

    private:
        FakeDesktopShortcut& m_owner;
    };

    RecordingShortcut* m_desktop;
    ShortcutRegistrar m_registrar;
};

}  // namespace plumcrest::testing
