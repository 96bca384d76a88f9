#include "platform/linux/XcbHotKeys.h"

#include "platform/linux/AnsiKeyPositions.h"
#include "platform/linux/X11Desktop.h"

#include <QCoreApplication>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <memory>

namespace plumcrest::x11 {

namespace {

std::uint16_t x11ModifiersFor(std::uint32_t carbonModifiers)
{
    std::uint16_t mask = 0;
    if (carbonModifiers & cmdKey) {
        mask |= XCB_MOD_MASK_4;
    }
    if (carbonModifiers & shiftKey) {
        mask |= XCB_MOD_MASK_SHIFT;
    }
    if (carbonModifiers & optionKey) {
        mask |= XCB_MOD_MASK_1;
    }
    if (carbonModifiers & controlKey) {
        mask |= XCB_MOD_MASK_CONTROL;
    }
    return mask;
}

// The modifier bit NumLock sets on this server (usually Mod2), or 0 when it has none.
std::uint16_t numLockMask(Display* display)
{
    const KeyCode numLock = XKeysymToKeycode(display, XK_Num_Lock);
    XModifierKeymap* map = XGetModifierMapping(display);
    if (!map) {
        return 0;
    }
    std::uint16_t mask = 0;
    for (int modifier = 0; modifier < 8 && numLock != 0; ++modifier) {
        for (int i = 0; i < map->max_keypermod; ++i) {
            if (map->modifiermap[modifier * map->max_keypermod + i] == numLock) {
                mask = static_cast<std::uint16_t>(1 << modifier);
            }
        }
    }
    XFreeModifiermap(map);
    return mask;
}

}  // namespace

XcbHotKeys::XcbHotKeys()
    : m_connection(applicationConnection())
{
}

XcbHotKeys::~XcbHotKeys()
{
    for (const auto& [ref, grabbed] : m_grabs) {
        ungrab(grabbed);
    }
    if (m_filterInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

std::optional<EventHotKeyRef> XcbHotKeys::registerEventHotKey(std::uint32_t keyCode, std::uint32_t modifiers,
                                                              EventHotKeyID, std::uint32_t)
{
    if (!m_connection) {
        return std::nullopt;
    }
    Grab request{keyCode, x11ModifiersFor(modifiers)};
    if (!grab(request)) {
        return std::nullopt;
    }
    const EventHotKeyRef ref{m_nextRef++};
    m_grabs.emplace(ref.value, request);
    return ref;
}

void XcbHotKeys::unregisterEventHotKey(EventHotKeyRef ref)
{
    const auto found = m_grabs.find(ref.value);
    if (found == m_grabs.end()) {
        return;
    }
    ungrab(found->second);
    m_grabs.erase(found);
}

std::optional<EventHandlerRef> XcbHotKeys::installEventHandler(PressHandler handler)
{
    if (!m_connection || !QCoreApplication::instance()) {
        return std::nullopt;
    }
    m_handlers.push_back(std::move(handler));
    if (!m_filterInstalled) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_filterInstalled = true;
    }
    return EventHandlerRef{m_handlers.size()};
}

std::vector<std::uint16_t> XcbHotKeys::lockVariants() const
{
    const std::uint16_t numLock = numLockMask(applicationDisplay());
    std::vector<std::uint16_t> variants{0, XCB_MOD_MASK_LOCK};
    if (numLock != 0) {
        variants.push_back(numLock);
        variants.push_back(static_cast<std::uint16_t>(numLock | XCB_MOD_MASK_LOCK));
    }
    return variants;
}

bool XcbHotKeys::grab(Grab& request)
{
    const auto keyCode = x11KeyCodeForCarbonKeyCode(applicationDisplay(), request.carbonKeyCode);
    if (!keyCode) {
        return false;
    }
    request.x11KeyCode = *keyCode;
    const xcb_window_t root = rootWindow(m_connection);
    std::vector<std::uint16_t> granted;
    bool refused = false;
    for (const std::uint16_t variant : lockVariants()) {
        const auto modifiers = static_cast<std::uint16_t>(request.x11Modifiers | variant);
        const auto cookie = xcb_grab_key_checked(m_connection, 1, root, modifiers, request.x11KeyCode,
                                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // BadAccess: another client already holds this combination.
        if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookie)) {
            std::free(error);
            refused = true;
            break;
        }
        granted.push_back(modifiers);
    }
    if (refused) {
        for (const std::uint16_t modifiers : granted) {
            xcb_ungrab_key(m_connection, request.x11KeyCode, root, modifiers);
        }
        xcb_flush(m_connection);
        return false;
    }
    return true;
}

void XcbHotKeys::ungrab(const Grab& grabbed)
{
    if (!m_connection || grabbed.x11KeyCode == 0) {
        return;
    }
    const xcb_window_t root = rootWindow(m_connection);
    for (const std::uint16_t variant : lockVariants()) {
        xcb_ungrab_key(m_connection, grabbed.x11KeyCode, root, static_cast<std::uint16_t>(grabbed.x11Modifiers | variant));
    }
    xcb_flush(m_connection);
}

void XcbHotKeys::regrabAll()
{
    for (auto& [ref, grabbed] : m_grabs) {
        ungrab(grabbed);
        grab(grabbed);
    }
}

bool XcbHotKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_MAPPING_NOTIFY) {
        const auto* mapping = reinterpret_cast<const xcb_mapping_notify_event_t*>(event);
        if (mapping->request == XCB_MAPPING_KEYBOARD || mapping->request == XCB_MAPPING_MODIFIER) {
            // Xlib caches the mapping; refresh it before looking key codes up again.
            XMappingEvent refresh{};
            refresh.type = MappingNotify;
            refresh.display = applicationDisplay();
            refresh.request = mapping->request;
            refresh.first_keycode = mapping->first_keycode;
            refresh.count = mapping->count;
            XRefreshKeyboardMapping(&refresh);
            regrabAll();
        }
        return false;
    }
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
        return false;
    }
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    const bool atRoot = key->event == rootWindow(m_connection);
    if (!atRoot && type == XCB_KEY_PRESS) {
        return false;
    }
    bool grabbedKey = false;
    bool matches = false;
    const auto lockBits = static_cast<std::uint16_t>(XCB_MOD_MASK_LOCK | numLockMask(applicationDisplay()));
    const auto modifiers = static_cast<std::uint16_t>(key->state & ~lockBits & 0xff);
    for (const auto& [ref, grabbed] : m_grabs) {
        grabbedKey = grabbedKey || grabbed.x11KeyCode == key->detail;
        matches = matches || (grabbed.x11KeyCode == key->detail && grabbed.x11Modifiers == modifiers);
    }
    if (type == XCB_KEY_RELEASE) {
        // The modifiers may already be up when the letter is released. Once one of our windows
        // has the focus, the release arrives there instead of at the grab: it still ends the hold,
        // and the window still gets it.
        if (!grabbedKey) {
            return false;
        }
        m_held[key->detail] = false;
        m_lastRelease[key->detail] = key->time;
        return atRoot;
    }
    if (!matches) {
        return false;
    }
    // Auto-repeat sends either presses without releases or a release and a press that share
    // their time stamp.
    const bool repeat = m_held[key->detail]
        || (m_lastRelease.count(key->detail) != 0 && m_lastRelease[key->detail] == key->time);
    m_held[key->detail] = true;
    if (!repeat) {
        for (const auto& handler : std::vector<PressHandler>(m_handlers)) {
            handler();
        }
    }
    return true;
}

}  // namespace plumcrest::x11
