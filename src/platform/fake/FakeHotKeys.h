#pragma once

#include "platform/HotKeys.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace plumcrest {

// Registrations in a table; press() plays the system delivering a shortcut press.
class FakeHotKeys : public HotKeys {
public:
    struct Registration {
        std::uint32_t keyCode;
        std::uint32_t modifiers;
        EventHotKeyID hotKeyID;
        std::uint32_t options;
    };

    // Shortcuts another program holds: registering them is refused.
    std::set<std::pair<std::uint32_t, std::uint32_t>> heldElsewhere;

    // Calls the installed handlers once when the shortcut is registered; true when any ran.
    bool press(std::uint32_t keyCode, std::uint32_t modifiers);

    const std::map<std::uint64_t, Registration>& registrations() const { return m_registrations; }
    int registerCalls() const { return m_registerCalls; }
    int unregisterCalls() const { return m_unregisterCalls; }
    std::size_t installedHandlers() const { return m_handlers.size(); }

    std::optional<EventHotKeyRef> registerEventHotKey(std::uint32_t keyCode, std::uint32_t modifiers,
                                                      EventHotKeyID hotKeyID, std::uint32_t options) override;
    void unregisterEventHotKey(EventHotKeyRef ref) override;
    std::optional<EventHandlerRef> installEventHandler(PressHandler handler) override;

private:
    std::map<std::uint64_t, Registration> m_registrations;
    std::vector<PressHandler> m_handlers;
    std::uint64_t m_nextRef = 1;
    int m_registerCalls = 0;
    int m_unregisterCalls = 0;
};

}  // namespace plumcrest
