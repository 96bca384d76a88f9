#pragma once

#include "server/BackendService.h"
#include "server/http/ServerConfig.h"

#include <functional>
#include <memory>
#include <string>

namespace plumcrest::server::http {

// The HTTPS (or loopback-only plain HTTP) transport in front of a BackendService.
class HttpServer {
public:
    HttpServer(ServerConfig config, BackendService& service);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds the listening socket; throws std::runtime_error with the reason. Returns the bound
    // port (useful with port 0).
    unsigned short bind();

    // Serves until SIGTERM or SIGINT, then drains requests in flight and returns.
    void run();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace plumcrest::server::http
