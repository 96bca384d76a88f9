#pragma once

#include "state/ShortcutRegistrar.h"

#include <string>
#include <vector>

namespace plumcrest::testing {

// Keeps the latest registration; press() runs its handler as a key press would.
class FakeShortcutRegistrar : public ShortcutRegistrar {
public:
    std::vector<ShortcutKey> registered;
    GlobalShortcut::Binding binding = GlobalShortcut::Binding::keyGrab;
    std::function<void(const std::string&)> log = [](const std::string&) {};

    void registerShortcut(ShortcutKey key, std::function<void()> handler) override
    {
        log("registerShortcut " + key.rawValue());
        registered.push_back(key);
        m_handler = std::move(handler);
    }
    bool shortcutRefused() const override { return m_refused; }
    GlobalShortcut::Binding shortcutBinding() const override { return binding; }

    void setRefused(bool refused)
    {
        m_refused = refused;
        emit shortcutRefusedChanged(refused);
    }
    void press() const { m_handler(); }

private:
    std::function<void()> m_handler;
    bool m_refused = false;
};

}  // namespace plumcrest::testing
