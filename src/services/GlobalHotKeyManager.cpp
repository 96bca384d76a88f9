#include "services/GlobalHotKeyManager.h"

#include <utility>

namespace plumcrest {

namespace {

class RefusingHotKeys : public HotKeys {
public:
    std::optional<EventHotKeyRef> registerEventHotKey(std::uint32_t, std::uint32_t, EventHotKeyID,
                                                                std::uint32_t) override
    {
        return std::nullopt;
    }
    void unregisterEventHotKey(EventHotKeyRef) override {}
    std::optional<EventHandlerRef> installEventHandler(PressHandler) override
    {
        return EventHandlerRef{1};
    }
};

std::unique_ptr<HotKeys>& sharedHotKeys()
{
    static std::unique_ptr<HotKeys> hotKeys;
    return hotKeys;
}

}  // namespace

void GlobalHotKeyManager::useHotKeys(std::unique_ptr<HotKeys> hotKeys)
{
    sharedHotKeys() = std::move(hotKeys);
}

GlobalHotKeyManager& GlobalHotKeyManager::shared()
{
    // Never destroyed: presses may arrive until the process ends.
    static GlobalHotKeyManager* const instance = [] {
        auto& hotKeys = sharedHotKeys();
        if (!hotKeys) {
            hotKeys = std::make_unique<RefusingHotKeys>();
        }
        return new GlobalHotKeyManager(*hotKeys.release());
    }();
    return *instance;
}

GlobalHotKeyManager::GlobalHotKeyManager(HotKeys& hotKeys, QObject* parent)
    : QObject(parent)
    , m_hotKeys(hotKeys)
{
}

void GlobalHotKeyManager::registerShortcut(ShortcutKey shortcutKey, Handler handler)
{
    m_handler = std::move(handler);
    m_currentShortcutKey = shortcutKey;
    unregisterCurrentHotKey();
    m_hotKeyRef = m_hotKeys.registerEventHotKey(shortcutKey.carbonKeyCode(), modifiers,
                                                EventHotKeyID{hotKeySignature, hotKeyNumber},
                                                registrationOptions);
    if (!m_eventHandler) {
        m_eventHandler = m_hotKeys.installEventHandler([this] { return handlePress(); });
    }
    m_lastRegistrationRefused = !m_hotKeyRef.has_value();
    emit registrationRefusedChanged(m_lastRegistrationRefused);
}

void GlobalHotKeyManager::unregisterCurrentHotKey()
{
    if (m_hotKeyRef) {
        m_hotKeys.unregisterEventHotKey(*m_hotKeyRef);
        m_hotKeyRef.reset();
    }
}

std::int32_t GlobalHotKeyManager::handlePress()
{
    // A copy: the action may register again and replace the stored one while it runs.
    const Handler handler = m_handler;
    if (handler) {
        handler();
    }
    return 0;
}

}  // namespace plumcrest
