#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace plumcrest {

// Modifier masks of a hot-key registration.
inline constexpr std::uint32_t cmdKey = 256;
inline constexpr std::uint32_t shiftKey = 512;
inline constexpr std::uint32_t optionKey = 2048;
inline constexpr std::uint32_t controlKey = 4096;

struct EventHotKeyID {
    std::uint32_t signature = 0;
    std::uint32_t id = 0;
};

struct EventHotKeyRef {
    std::uint64_t value = 0;
};

struct EventHandlerRef {
    std::uint64_t value = 0;
};

// System-wide shortcuts: a press of any registered one calls the installed handler on the main thread.
class HotKeys {
public:
    using PressHandler = std::function<std::int32_t()>;

    virtual ~HotKeys() = default;

    // Nothing when the system refuses the shortcut (another program holds it).
    virtual std::optional<EventHotKeyRef> registerEventHotKey(std::uint32_t keyCode, std::uint32_t modifiers,
                                                              EventHotKeyID hotKeyID, std::uint32_t options) = 0;
    virtual void unregisterEventHotKey(EventHotKeyRef ref) = 0;
    virtual std::optional<EventHandlerRef> installEventHandler(PressHandler handler) = 0;
};

}  // namespace plumcrest
