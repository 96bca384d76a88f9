#pragma once

#include "platform/KeyEvents.h"

#include <functional>
#include <vector>

namespace plumcrest {

// Records posted keystrokes; onPost stands for the frontmost application reacting to them.
class FakeKeyEvents : public KeyEvents {
public:
    struct Posted {
        EventTapLocation tap;
        KeyboardEvent event;
    };

    std::function<void(const KeyboardEvent&)> onPost;
    bool failSource = false;
    bool failKeyDown = false;
    bool failKeyUp = false;

    const std::vector<Posted>& posted() const { return m_posted; }
    const std::vector<EventSourceStateID>& sourceStates() const { return m_sourceStates; }
    int liveSources() const { return m_liveSources; }

    std::unique_ptr<EventSource> createEventSource(EventSourceStateID state) override;
    std::optional<KeyboardEvent> createKeyboardEvent(EventSource& source, VirtualKeyCode keyCode, bool keyDown) override;
    void post(EventTapLocation tap, const KeyboardEvent& event) override;

private:
    std::vector<Posted> m_posted;
    std::vector<EventSourceStateID> m_sourceStates;
    int m_liveSources = 0;
};

}  // namespace plumcrest
