#include "platform/fake/FakeKeyEvents.h"

namespace plumcrest {

namespace {

class CountedSource : public EventSource {
public:
    explicit CountedSource(int& live)
        : m_live(live)
    {
        ++m_live;
    }
    ~CountedSource() override { --m_live; }

private:
    int& m_live;
};

}  // namespace

std::unique_ptr<EventSource> FakeKeyEvents::createEventSource(EventSourceStateID state)
{
    m_sourceStates.push_back(state);
    if (failSource) {
        return nullptr;
    }
    return std::make_unique<CountedSource>(m_liveSources);
}

std::optional<KeyboardEvent> FakeKeyEvents::createKeyboardEvent(EventSource&, VirtualKeyCode keyCode, bool keyDown)
{
    if ((keyDown && failKeyDown) || (!keyDown && failKeyUp)) {
        return std::nullopt;
    }
    // A fresh event carries whatever modifiers the user holds; the caller must replace them.
    return KeyboardEvent{keyCode, keyDown, eventFlagMaskShift};
}

void FakeKeyEvents::post(EventTapLocation tap, const KeyboardEvent& event)
{
    m_posted.push_back({tap, event});
    if (onPost) {
        onPost(event);
    }
}

}  // namespace plumcrest
