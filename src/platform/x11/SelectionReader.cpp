#include "platform/x11/SelectionReader.h"

#include <poll.h>

#include <cstdlib>
#include <memory>

namespace plumcrest::x11 {

namespace {

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

// A selection larger than this would arrive in INCR pieces; no highlighted text is that long.
constexpr std::uint32_t maximumLength32 = 1 << 20;

}  // namespace

SelectionReader::SelectionReader()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_window = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, rootWindow(m_connection), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    m_utf8String = internAtom(m_connection, "UTF8_STRING");
    m_property = internAtom(m_connection, "PLUMCREST_SELECTION");
    m_incr = internAtom(m_connection, "INCR");
}

SelectionReader::~SelectionReader()
{
    if (m_connection) {
        xcb_disconnect(m_connection);
    }
}

std::optional<xcb_window_t> SelectionReader::owner(const char* selection)
{
    if (!m_connection) {
        return std::nullopt;
    }
    const auto cookie = xcb_get_selection_owner(m_connection, internAtom(m_connection, selection));
    const std::unique_ptr<xcb_get_selection_owner_reply_t, FreeDeleter> reply(
        xcb_get_selection_owner_reply(m_connection, cookie, nullptr));
    if (!reply || reply->owner == XCB_WINDOW_NONE) {
        return std::nullopt;
    }
    return reply->owner;
}

std::optional<std::string> SelectionReader::readText(const char* selection, std::chrono::milliseconds timeout)
{
    const auto property = convert(selection, m_utf8String, timeout);
    if (!property || *property == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const auto cookie = xcb_get_property(m_connection, 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                         maximumLength32);
    const std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> reply(
        xcb_get_property_reply(m_connection, cookie, nullptr));
    if (!reply || reply->type == m_incr || reply->bytes_after > 0 || reply->format != 8) {
        return std::nullopt;
    }
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

bool SelectionReader::ownerAnswers(const char* selection, std::chrono::milliseconds timeout)
{
    if (!m_connection) {
        return false;
    }
    const bool answered = convert(selection, internAtom(m_connection, "TARGETS"), timeout).has_value();
    if (answered) {
        xcb_delete_property(m_connection, m_window, m_property);
        xcb_flush(m_connection);
    }
    return answered;
}

std::optional<xcb_atom_t> SelectionReader::convert(const char* selection, xcb_atom_t target,
                                                   std::chrono::milliseconds timeout)
{
    if (!m_connection) {
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // An answer that came too late for an earlier request must not pass for this one.
    while (xcb_generic_event_t* stale = xcb_poll_for_event(m_connection)) {
        std::free(stale);
    }
    xcb_delete_property(m_connection, m_window, m_property);
    xcb_convert_selection(m_connection, m_window, internAtom(m_connection, selection), target, m_property,
                          XCB_CURRENT_TIME);
    xcb_flush(m_connection);

    const auto notify = waitForNotify(deadline);
    if (!notify) {
        return std::nullopt;
    }
    const std::unique_ptr<xcb_generic_event_t, FreeDeleter> event(*notify);
    return reinterpret_cast<const xcb_selection_notify_event_t*>(event.get())->property;
}

std::optional<xcb_generic_event_t*> SelectionReader::waitForNotify(std::chrono::steady_clock::time_point deadline)
{
    pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY
                && reinterpret_cast<xcb_selection_notify_event_t*>(event)->requestor == m_window) {
                return event;
            }
            std::free(event);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(m_connection)) {
            return std::nullopt;
        }
        poll(&descriptor, 1, static_cast<int>(left.count()) + 1);
    }
}

}  // namespace plumcrest::x11
