#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

struct wl_display;
struct wl_registry;
struct wl_interface;

namespace plumcrest::wayland {

// A Wayland connection of Plumcrest's own, apart from the one Qt's platform plugin holds (Qt
// offers no public way to reach that one), with waits that end at a deadline: a compositor
// that stops answering costs at most the wait, never a hang.
class WaylandConnection {
public:
    using Clock = std::chrono::steady_clock;

    struct Global {
        std::uint32_t name = 0;
        std::string interface;
        std::uint32_t version = 0;
    };

    // Connects to the compositor the environment names and lists its globals by the deadline;
    // isConnected() tells whether both worked.
    explicit WaylandConnection(Clock::time_point deadline);
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    bool isConnected() const { return m_display != nullptr; }
    wl_display* display() const { return m_display; }

    // The first global offering the interface, or null.
    const Global* global(const char* interface) const;
    // Binds a listed global at the lower of its version and maxVersion.
    void* bind(const Global& global, const wl_interface& interface, std::uint32_t maxVersion);

    // Sends what is queued and handles events until the compositor has answered everything sent
    // so far; false when the deadline passed first or the connection failed.
    bool roundtrip(Clock::time_point deadline);

private:
    bool readEvents(Clock::time_point deadline);

    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    std::vector<Global> m_globals;
};

}  // namespace plumcrest::wayland
