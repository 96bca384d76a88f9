#include "state/GlobalHotKeyRegistrar.h"

namespace plumcrest {

GlobalHotKeyRegistrar::GlobalHotKeyRegistrar(GlobalHotKeyManager& manager, QObject* parent)
    : ShortcutRegistrar(parent)
    , m_manager(manager)
{
    connect(&m_manager, &GlobalHotKeyManager::registrationRefusedChanged, this,
            &ShortcutRegistrar::shortcutRefusedChanged);
}

void GlobalHotKeyRegistrar::registerShortcut(ShortcutKey key, std::function<void()> handler)
{
    m_manager.registerShortcut(key, std::move(handler));
}

bool GlobalHotKeyRegistrar::shortcutRefused() const
{
    return m_manager.lastRegistrationRefused();
}

}  // namespace plumcrest
