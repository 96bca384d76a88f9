#include "services/ShortcutRegistrar.h"

#include <utility>

namespace plumcrest {

ShortcutRegistrar::ShortcutRegistrar(std::unique_ptr<GlobalShortcut> shortcut, QObject* parent)
    : QObject(parent)
    , m_shortcut(std::move(shortcut))
{
    m_shortcut->setOutcomeHandler([this](bool grabbed) { handleOutcome(grabbed); });
}

ShortcutRegistrar::~ShortcutRegistrar()
{
    // The desktop's shortcut is destroyed after this body: its last answers must not reach us.
    m_shortcut->setOutcomeHandler(nullptr);
}

void ShortcutRegistrar::registerShortcut(ShortcutKey shortcutKey, Handler handler)
{
    m_handler = std::move(handler);
    m_currentShortcutKey = shortcutKey;
    releaseCurrentShortcut();
    m_grabbed = m_shortcut->grab(shortcutKey);
    if (!m_pressHandlerSet) {
        m_pressHandlerSet = m_shortcut->setPressHandler([this] { handlePress(); });
    }
    m_refused = !m_grabbed;
    emit shortcutRefusedChanged(m_refused);
}

void ShortcutRegistrar::handleOutcome(bool grabbed)
{
    m_grabbed = grabbed;
    m_refused = !grabbed;
    emit shortcutRefusedChanged(m_refused);
}

void ShortcutRegistrar::releaseCurrentShortcut()
{
    if (m_grabbed) {
        m_shortcut->release();
        m_grabbed = false;
    }
}

void ShortcutRegistrar::handlePress()
{
    // A copy: the action may register again and replace the stored one while it runs.
    const Handler handler = m_handler;
    if (handler) {
        handler();
    }
}

}  // namespace plumcrest
