#include "services/GlobalHotKeyManager.h"

#include <utility>

namespace plumcrest {

namespace {

class RefusingGlobalShortcut : public GlobalShortcut {
public:
    bool grab(ShortcutKey) override { return false; }
    void release() override {}
    bool setPressHandler(PressHandler) override { return true; }
};

std::unique_ptr<GlobalShortcut>& sharedShortcut()
{
    static std::unique_ptr<GlobalShortcut> shortcut;
    return shortcut;
}

}  // namespace

void GlobalHotKeyManager::useGlobalShortcut(std::unique_ptr<GlobalShortcut> shortcut)
{
    sharedShortcut() = std::move(shortcut);
}

GlobalHotKeyManager& GlobalHotKeyManager::shared()
{
    // Never destroyed: presses may arrive until the process ends.
    static GlobalHotKeyManager* const instance = [] {
        auto& shortcut = sharedShortcut();
        if (!shortcut) {
            shortcut = std::make_unique<RefusingGlobalShortcut>();
        }
        return new GlobalHotKeyManager(*shortcut.release());
    }();
    return *instance;
}

GlobalHotKeyManager::GlobalHotKeyManager(GlobalShortcut& shortcut, QObject* parent)
    : QObject(parent)
    , m_shortcut(shortcut)
{
    m_shortcut.setOutcomeHandler([this](bool grabbed) { handleOutcome(grabbed); });
}

void GlobalHotKeyManager::registerShortcut(ShortcutKey shortcutKey, Handler handler)
{
    m_handler = std::move(handler);
    m_currentShortcutKey = shortcutKey;
    unregisterCurrentHotKey();
    m_grabbed = m_shortcut.grab(shortcutKey);
    if (!m_pressHandlerSet) {
        m_pressHandlerSet = m_shortcut.setPressHandler([this] { handlePress(); });
    }
    m_lastRegistrationRefused = !m_grabbed;
    emit registrationRefusedChanged(m_lastRegistrationRefused);
}

void GlobalHotKeyManager::handleOutcome(bool grabbed)
{
    m_grabbed = grabbed;
    m_lastRegistrationRefused = !grabbed;
    emit registrationRefusedChanged(m_lastRegistrationRefused);
}

void GlobalHotKeyManager::unregisterCurrentHotKey()
{
    if (m_grabbed) {
        m_shortcut.release();
        m_grabbed = false;
    }
}

void GlobalHotKeyManager::handlePress()
{
    // A copy: the action may register again and replace the stored one while it runs.
    const Handler handler = m_handler;
    if (handler) {
        handler();
    }
}

}  // namespace plumcrest
