#include "platform/wayland/WaylandConnection.h"

#include <wayland-client.h>

#include <poll.h>

#include <algorithm>
#include <cerrno>

namespace plumcrest::wayland {
namespace {

void onGlobal(void* data, wl_registry*, std::uint32_t name, const char* interface, std::uint32_t version)
{
    static_cast<std::vector<WaylandConnection::Global>*>(data)->push_back({name, interface, version});
}

void onGlobalRemove(void* data, wl_registry*, std::uint32_t name)
{
    std::erase_if(*static_cast<std::vector<WaylandConnection::Global>*>(data),
                  [name](const WaylandConnection::Global& global) { return global.name == name; });
}

constexpr wl_registry_listener kRegistryListener{&onGlobal, &onGlobalRemove};

void onSyncDone(void* data, wl_callback*, std::uint32_t)
{
    *static_cast<bool*>(data) = true;
}

constexpr wl_callback_listener kSyncListener{&onSyncDone};

int millisecondsUntil(WaylandConnection::Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - WaylandConnection::Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

}  // namespace

WaylandConnection::WaylandConnection(Clock::time_point deadline)
{
    m_display = wl_display_connect(nullptr);
    if (!m_display) {
        return;
    }
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &kRegistryListener, &m_globals);
    if (!roundtrip(deadline)) {
        wl_registry_destroy(m_registry);
        wl_display_disconnect(m_display);
        m_registry = nullptr;
        m_display = nullptr;
    }
}

WaylandConnection::~WaylandConnection()
{
    if (m_display) {
        wl_registry_destroy(m_registry);
        wl_display_disconnect(m_display);
    }
}

const WaylandConnection::Global* WaylandConnection::global(const char* interface) const
{
    const auto found = std::find_if(m_globals.begin(), m_globals.end(),
                                    [interface](const Global& global) { return global.interface == interface; });
    return found == m_globals.end() ? nullptr : &*found;
}

void* WaylandConnection::bind(const Global& global, const wl_interface& interface, std::uint32_t maxVersion)
{
    return wl_registry_bind(m_registry, global.name, &interface, std::min(global.version, maxVersion));
}

bool WaylandConnection::roundtrip(Clock::time_point deadline)
{
    bool done = false;
    wl_callback* callback = wl_display_sync(m_display);
    wl_callback_add_listener(callback, &kSyncListener, &done);
    bool answered = true;
    while (!done && answered) {
        answered = readEvents(deadline);
    }
    wl_callback_destroy(callback);
    return done;
}

// One turn of libwayland's threaded reading protocol, whose poll the deadline bounds.
bool WaylandConnection::readEvents(Clock::time_point deadline)
{
    if (wl_display_prepare_read(m_display) != 0) {
        // Events already queued come first; the caller looks again whether they were the answer.
        return wl_display_dispatch_pending(m_display) >= 0;
    }
    if (wl_display_flush(m_display) < 0 && errno != EAGAIN) {
        wl_display_cancel_read(m_display);
        return false;
    }
    pollfd socket{wl_display_get_fd(m_display), POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&socket, 1, millisecondsUntil(deadline));
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) {
        wl_display_cancel_read(m_display);
        return false;
    }
    return wl_display_read_events(m_display) >= 0 && wl_display_dispatch_pending(m_display) >= 0;
}

}  // namespace plumcrest::wayland
