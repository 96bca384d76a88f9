#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace plumcrest {

enum class EventSourceStateID : std::int32_t { privateState = -1, combinedSessionState = 0, hidSystemState = 1 };
enum class EventTapLocation : std::uint32_t { hidEventTap = 0, sessionEventTap = 1, annotatedSessionEventTap = 2 };

using EventFlags = std::uint64_t;
inline constexpr EventFlags eventFlagMaskShift = 0x20000;
inline constexpr EventFlags eventFlagMaskControl = 0x40000;
inline constexpr EventFlags eventFlagMaskAlternate = 0x80000;
inline constexpr EventFlags eventFlagMaskCommand = 0x100000;

using VirtualKeyCode = std::uint16_t;

// A source of synthetic input; alive as long as its events are in use.
class EventSource {
public:
    virtual ~EventSource() = default;
};

struct KeyboardEvent {
    VirtualKeyCode keyCode = 0;
    bool keyDown = false;
    EventFlags flags = 0;
};

// Synthetic keystrokes posted as if typed on the hardware keyboard.
class KeyEvents {
public:
    virtual ~KeyEvents() = default;

    // Nothing when no source can be made.
    virtual std::unique_ptr<EventSource> createEventSource(EventSourceStateID state) = 0;
    // Nothing when the event cannot be made.
    virtual std::optional<KeyboardEvent> createKeyboardEvent(EventSource& source, VirtualKeyCode keyCode, bool keyDown) = 0;
    virtual void post(EventTapLocation tap, const KeyboardEvent& event) = 0;
};

}  // namespace plumcrest
