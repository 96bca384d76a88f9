#pragma once

#include <optional>

namespace plumcrest::server::http {

// Tells systemd (Type=notify) that the server listens, or that it has begun to stop; nothing
// happens when it was not started by systemd.
void notifyReady();
void notifyStopping();

// The listening socket systemd passed (socket activation), which spares the server the right to
// bind a low port; none when started without one. Throws std::runtime_error when systemd passed
// something else than one listening TCP socket.
struct ActivatedSocket {
    int fd;
    bool ipv6;
};
std::optional<ActivatedSocket> activatedSocket();

}  // namespace plumcrest::server::http
