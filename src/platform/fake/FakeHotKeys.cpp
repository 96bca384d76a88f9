#include "platform/fake/FakeHotKeys.h"

#include <algorithm>

namespace plumcrest {

bool FakeHotKeys::press(std::uint32_t keyCode, std::uint32_t modifiers)
{
    const bool registered = std::any_of(m_registrations.begin(), m_registrations.end(), [&](const auto& entry) {
        return entry.second.keyCode == keyCode && entry.second.modifiers == modifiers;
    });
    if (!registered) {
        return false;
    }
    for (const auto& handler : m_handlers) {
        handler();
    }
    return !m_handlers.empty();
}

std::optional<EventHotKeyRef> FakeHotKeys::registerEventHotKey(std::uint32_t keyCode, std::uint32_t modifiers,
                                                               EventHotKeyID hotKeyID, std::uint32_t options)
{
    ++m_registerCalls;
    if (heldElsewhere.count({keyCode, modifiers}) != 0) {
        return std::nullopt;
    }
    const EventHotKeyRef ref{m_nextRef++};
    m_registrations.emplace(ref.value, Registration{keyCode, modifiers, hotKeyID, options});
    return ref;
}

void FakeHotKeys::unregisterEventHotKey(EventHotKeyRef ref)
{
    ++m_unregisterCalls;
    m_registrations.erase(ref.value);
}

std::optional<EventHandlerRef> FakeHotKeys::installEventHandler(PressHandler handler)
{
    m_handlers.push_back(std::move(handler));
    return EventHandlerRef{m_handlers.size()};
}

}  // namespace plumcrest
