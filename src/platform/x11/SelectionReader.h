#pragma once

#include "platform/x11/X11Desktop.h"

#include <chrono>
#include <optional>
#include <string>

namespace plumcrest::x11 {

// Reads an X selection as UTF-8 text on a connection of its own, so an owner that never
// answers costs at most the timeout and never stalls the application's own X connection.
class SelectionReader {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{300};

    SelectionReader();
    ~SelectionReader();
    SelectionReader(const SelectionReader&) = delete;
    SelectionReader& operator=(const SelectionReader&) = delete;

    bool isConnected() const { return m_connection != nullptr; }
    xcb_connection_t* connection() const { return m_connection; }

    // The owner of the selection, or nothing when no client owns it.
    std::optional<xcb_window_t> owner(const char* selection);
    // The selection's text, or nothing when unowned, refused, too large for one transfer, or late.
    std::optional<std::string> readText(const char* selection, std::chrono::milliseconds timeout = defaultTimeout);
    // True when the selection's owner answers a request for its list of formats in time.
    bool ownerAnswers(const char* selection, std::chrono::milliseconds timeout = defaultTimeout);

private:
    // Asks the owner to convert the selection into our property; the answer's property, which is
    // XCB_ATOM_NONE when the owner refused, or nothing when no answer came in time.
    std::optional<xcb_atom_t> convert(const char* selection, xcb_atom_t target, std::chrono::milliseconds timeout);
    std::optional<xcb_generic_event_t*> waitForNotify(std::chrono::steady_clock::time_point deadline);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_atom_t m_utf8String = XCB_ATOM_NONE;
    xcb_atom_t m_property = XCB_ATOM_NONE;
    xcb_atom_t m_incr = XCB_ATOM_NONE;
};

}  // namespace plumcrest::x11
