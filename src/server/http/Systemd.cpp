#include "server/http/Systemd.h"

#include <sys/socket.h>
#include <systemd/sd-daemon.h>

#include <stdexcept>
#include <string>

namespace plumcrest::server::http {

void notifyReady()
{
    sd_notify(0, "READY=1");
}

void notifyStopping()
{
    sd_notify(0, "STOPPING=1");
}

std::optional<ActivatedSocket> activatedSocket()
{
    // Unsets LISTEN_FDS, so no child would take the socket for its own.
    const int count = sd_listen_fds(1);
    if (count == 0) {
        return std::nullopt;
    }
    if (count != 1) {
        throw std::runtime_error("systemd passed " + std::to_string(count) +
                                 " sockets; the socket unit must have exactly one ListenStream=");
    }
    const int fd = SD_LISTEN_FDS_START;
    if (sd_is_socket_inet(fd, AF_INET, SOCK_STREAM, 1, 0) > 0) {
        return ActivatedSocket{fd, false};
    }
    if (sd_is_socket_inet(fd, AF_INET6, SOCK_STREAM, 1, 0) > 0) {
        return ActivatedSocket{fd, true};
    }
    throw std::runtime_error("the socket systemd passed is not a listening TCP socket");
}

}  // namespace plumcrest::server::http
