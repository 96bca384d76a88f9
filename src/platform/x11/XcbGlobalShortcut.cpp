#include "platform/x11/XcbGlobalShortcut.h"

#include "platform/x11/X11Desktop.h"
#include "platform/x11/XcbXkb.h"

#include <QCoreApplication>

#include <cstdlib>
#include <memory>

namespace plumcrest::x11 {

namespace {

constexpr std::uint16_t kSuperShift = XCB_MOD_MASK_4 | XCB_MOD_MASK_SHIFT;

// New keyboards (setxkbmap), changed key maps and layout switches.
constexpr std::uint16_t kKeyboardEvents = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY
    | XCB_XKB_EVENT_TYPE_STATE_NOTIFY;

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

}  // namespace

XcbGlobalShortcut::XcbGlobalShortcut()
    : m_connection(applicationConnection())
    , m_keymap(m_connection)
{
    if (!m_connection || !QCoreApplication::instance()) {
        return;
    }
    if (m_keymap.isValid()) {
        // Only these event types are touched, so what Qt selected for itself stays as it was.
        xcb_xkb_select_events(m_connection, XCB_XKB_ID_USE_CORE_KBD, kKeyboardEvents, 0, kKeyboardEvents, 0, 0,
                              nullptr);
        xcb_flush(m_connection);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_filterInstalled = true;
}

XcbGlobalShortcut::~XcbGlobalShortcut()
{
    release();
    if (m_filterInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool XcbGlobalShortcut::grab(ShortcutKey letter)
{
    release();
    if (!m_connection) {
        return false;
    }
    Grab request{letter, 0, {}};
    if (!grabKey(request)) {
        return false;
    }
    m_grab = request;
    return true;
}

void XcbGlobalShortcut::release()
{
    if (m_grab) {
        ungrabKey(*m_grab);
        m_grab.reset();
    }
}

bool XcbGlobalShortcut::setPressHandler(PressHandler handler)
{
    m_handler = std::move(handler);
    return m_filterInstalled;
}

std::optional<xcb_keycode_t> XcbGlobalShortcut::grabbedKeyCode() const
{
    if (!m_grab || m_grab->modifierSets.empty()) {
        return std::nullopt;
    }
    return m_grab->keyCode;
}

// The modifier bit NumLock sets on this server (usually Mod2), or 0 when it has none.
std::uint16_t XcbGlobalShortcut::numLockMask() const
{
    const auto numLock = m_keymap.keyWithSymbol(XKB_KEY_Num_Lock);
    if (!numLock) {
        return 0;
    }
    const std::unique_ptr<xcb_get_modifier_mapping_reply_t, FreeDeleter> map(
        xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr));
    if (!map) {
        return 0;
    }
    const xcb_keycode_t* keys = xcb_get_modifier_mapping_keycodes(map.get());
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < map->keycodes_per_modifier; ++i) {
            if (keys[modifier * map->keycodes_per_modifier + i] == *numLock) {
                return static_cast<std::uint16_t>(1 << modifier);
            }
        }
    }
    return 0;
}

// Super+Shift with every combination of CapsLock and NumLock.
std::vector<std::uint16_t> XcbGlobalShortcut::modifierSets() const
{
    const std::uint16_t numLock = numLockMask();
    std::vector<std::uint16_t> sets{kSuperShift, kSuperShift | XCB_MOD_MASK_LOCK};
    if (numLock != 0) {
        sets.push_back(static_cast<std::uint16_t>(kSuperShift | numLock));
        sets.push_back(static_cast<std::uint16_t>(kSuperShift | numLock | XCB_MOD_MASK_LOCK));
    }
    return sets;
}

bool XcbGlobalShortcut::grabKey(Grab& request)
{
    request.modifierSets.clear();
    const auto keyCode = keyForLetter(request.letter);
    if (!keyCode) {
        return false;
    }
    request.keyCode = *keyCode;
    const xcb_window_t root = rootWindow(m_connection);
    for (const std::uint16_t modifiers : modifierSets()) {
        const auto cookie = xcb_grab_key_checked(m_connection, 1, root, modifiers, request.keyCode,
                                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // BadAccess: another client already holds this combination.
        if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookie)) {
            std::free(error);
            ungrabKey(request);
            return false;
        }
        request.modifierSets.push_back(modifiers);
    }
    return true;
}

void XcbGlobalShortcut::ungrabKey(Grab& grabbed)
{
    const xcb_window_t root = rootWindow(m_connection);
    for (const std::uint16_t modifiers : grabbed.modifierSets) {
        xcb_ungrab_key(m_connection, grabbed.keyCode, root, modifiers);
    }
    grabbed.modifierSets.clear();
    xcb_flush(m_connection);
}

std::optional<xcb_keycode_t> XcbGlobalShortcut::keyForLetter(ShortcutKey letter) const
{
    return m_keymap.keyTypingLetter(letter.rawValue().front());
}

void XcbGlobalShortcut::followKeyboard()
{
    m_keymap = X11Keymap(m_connection);
    if (!m_grab) {
        return;
    }
    // One change of layout brings several events; a grab already right is left alone, so the
    // shortcut is never without its grab for a moment.
    if (grabbedKeyCode() && grabbedKeyCode() == keyForLetter(m_grab->letter) && m_grab->modifierSets == modifierSets()) {
        return;
    }
    ungrabKey(*m_grab);
    // Refused now, it is tried again at the next change.
    grabKey(*m_grab);
}

bool XcbGlobalShortcut::isKeyboardChange(const xcb_generic_event_t* event)
{
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_MAPPING_NOTIFY) {
        const auto* mapping = reinterpret_cast<const xcb_mapping_notify_event_t*>(event);
        return mapping->request == XCB_MAPPING_KEYBOARD || mapping->request == XCB_MAPPING_MODIFIER;
    }
    if (m_keymap.firstXkbEvent() == 0 || type != m_keymap.firstXkbEvent()) {
        return false;
    }
    // Every XKB event carries its kind in the second byte.
    const std::uint8_t kind = reinterpret_cast<const std::uint8_t*>(event)[1];
    if (kind == XCB_XKB_NEW_KEYBOARD_NOTIFY || kind == XCB_XKB_MAP_NOTIFY) {
        return true;
    }
    if (kind == XCB_XKB_STATE_NOTIFY) {
        const auto* state = reinterpret_cast<const xcb_xkb_state_notify_event_t*>(event);
        return (state->changed & XCB_XKB_STATE_PART_GROUP_LOCK) != 0 && state->lockedGroup != m_keymap.activeLayout();
    }
    return false;
}

bool XcbGlobalShortcut::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (isKeyboardChange(event)) {
        // Qt needs these events as well.
        followKeyboard();
        return false;
    }
    return handleKey(event);
}

bool XcbGlobalShortcut::handleKey(const xcb_generic_event_t* event)
{
    const std::uint8_t type = event->response_type & 0x7f;
    if ((type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) || !grabbedKeyCode()) {
        return false;
    }
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    const bool atRoot = key->event == rootWindow(m_connection);
    if ((!atRoot && type == XCB_KEY_PRESS) || key->detail != m_grab->keyCode) {
        return false;
    }
    if (type == XCB_KEY_RELEASE) {
        // The modifiers may already be up when the letter is released. Once one of our windows
        // has the focus, the release arrives there instead of at the grab: it still ends the hold,
        // and the window still gets it.
        m_held[key->detail] = false;
        m_lastRelease[key->detail] = key->time;
        return atRoot;
    }
    const auto lockBits = static_cast<std::uint16_t>(XCB_MOD_MASK_LOCK | numLockMask());
    if (static_cast<std::uint16_t>(key->state & ~lockBits & 0xff) != kSuperShift) {
        return false;
    }
    // Auto-repeat sends either presses without releases or a release and a press that share
    // their time stamp.
    const bool repeat = m_held[key->detail]
        || (m_lastRelease.count(key->detail) != 0 && m_lastRelease[key->detail] == key->time);
    m_held[key->detail] = true;
    if (!repeat && m_handler) {
        // A copy: the handler may grab again and replace itself while it runs.
        const PressHandler handler = m_handler;
        handler();
    }
    return true;
}

}  // namespace plumcrest::x11
