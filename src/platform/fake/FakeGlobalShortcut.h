#pragma once

#include "platform/GlobalShortcut.h"

#include <optional>
#include <unordered_set>

namespace plumcrest {

// One grab at a time, as the desktop keeps it; press() plays the desktop delivering a press.
class FakeGlobalShortcut : public GlobalShortcut {
public:
    // Letters another program holds: grabbing them is refused.
    std::unordered_set<ShortcutKey> heldElsewhere;

    // Calls the handler when `letter` is the grabbed one; true when it ran.
    bool press(ShortcutKey letter);

    std::optional<ShortcutKey> grabbed() const { return m_grabbed; }
    int grabCalls() const { return m_grabCalls; }
    int releaseCalls() const { return m_releaseCalls; }
    int handlerCalls() const { return m_handlerCalls; }

    bool grab(ShortcutKey letter) override;
    void release() override;
    bool setPressHandler(PressHandler handler) override;
    Binding binding() const override { return bindsThrough; }
    void setOutcomeHandler(OutcomeHandler handler) override { m_outcomeHandler = std::move(handler); }

    Binding bindsThrough = Binding::keyGrab;
    // Plays a desktop that answers the last grab later.
    void answer(bool grabbed)
    {
        if (m_outcomeHandler) {
            m_outcomeHandler(grabbed);
        }
    }

private:
    std::optional<ShortcutKey> m_grabbed;
    PressHandler m_handler;
    OutcomeHandler m_outcomeHandler;
    int m_grabCalls = 0;
    int m_releaseCalls = 0;
    int m_handlerCalls = 0;
};

}  // namespace plumcrest
