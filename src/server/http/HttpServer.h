#pragma once

#include "server/BackendService.h"
#include "server/http/ServerConfig.h"
#include "server/http/ServerLog.h"

#include <functional>
#include <memory>
#include <string>

namespace plumcrest::server::http {

// What the server tells its host process as it goes; each may be empty.
struct ServerEvents {
    std::function<void()> listening;  // the workers run and connections are accepted
    std::function<void()> draining;   // SIGTERM or SIGINT: no new connections from now on
    std::function<void()> tick;       // about once a second while the server runs
};

// The HTTPS (or loopback-only plain HTTP) transport in front of a BackendService, with one worker
// thread per `config.threads`.
class HttpServer {
public:
    HttpServer(ServerConfig config, BackendService& service, const ServerLog& log, ServerEvents events = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    struct Endpoint {
        std::string address;
        unsigned short port = 0;  // the bound one, useful with port 0
    };

    // Binds the listening socket, or takes the one systemd passed; throws std::runtime_error
    // with the reason.
    Endpoint bind();

    // Serves until SIGTERM or SIGINT, then drains requests in flight and returns.
    void run();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace plumcrest::server::http
