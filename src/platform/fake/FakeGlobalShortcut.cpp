#include "platform/fake/FakeGlobalShortcut.h"

namespace plumcrest {

bool FakeGlobalShortcut::press(ShortcutKey letter)
{
    if (m_grabbed != letter || !m_handler) {
        return false;
    }
    m_handler();
    return true;
}

bool FakeGlobalShortcut::grab(ShortcutKey letter)
{
    ++m_grabCalls;
    m_grabbed.reset();
    if (heldElsewhere.count(letter) != 0) {
        return false;
    }
    m_grabbed = letter;
    return true;
}

void FakeGlobalShortcut::release()
{
    ++m_releaseCalls;
    m_grabbed.reset();
}

bool FakeGlobalShortcut::setPressHandler(PressHandler handler)
{
    ++m_handlerCalls;
    m_handler = std::move(handler);
    return true;
}

}  // namespace plumcrest
