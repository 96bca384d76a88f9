#pragma once

#include "model/ShortcutKey.h"
#include "platform/HotKeys.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace plumcrest {

// The one system-wide Command+Shift+letter shortcut of the process and the action it runs.
class GlobalHotKeyManager : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void()>;

    static constexpr std::uint32_t modifiers = cmdKey | shiftKey;
    static constexpr std::uint32_t hotKeySignature = ('P' << 24) | ('L' << 16) | ('M' << 8) | 'C';
    static constexpr std::uint32_t hotKeyNumber = 1;
    static constexpr std::uint32_t registrationOptions = 0;

    // The composition root hands over the desktop's hot keys before the first use of shared();
    // without them every registration is refused.
    static void useHotKeys(std::unique_ptr<HotKeys> hotKeys);
    static GlobalHotKeyManager& shared();

    // Own instances are for tests; hotKeys must outlive the manager.
    explicit GlobalHotKeyManager(HotKeys& hotKeys, QObject* parent = nullptr);

    void registerShortcut(ShortcutKey shortcutKey, Handler handler);

    ShortcutKey currentShortcutKey() const { return m_currentShortcutKey; }
    // True when the system refused the last registration: the shortcut would never fire.
    bool lastRegistrationRefused() const { return m_lastRegistrationRefused; }

signals:
    // After every registration, with its outcome.
    void registrationRefusedChanged(bool refused);

private:
    void unregisterCurrentHotKey();
    std::int32_t handlePress();

    HotKeys& m_hotKeys;
    std::optional<EventHotKeyRef> m_hotKeyRef;
    std::optional<EventHandlerRef> m_eventHandler;
    Handler m_handler;
    ShortcutKey m_currentShortcutKey = ShortcutKey::defaultKey();
    bool m_lastRegistrationRefused = false;
};

}  // namespace plumcrest
