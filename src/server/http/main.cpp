#include "extraction/EventExtractor.h"
#include "server/BackendService.h"
#include "server/PostgresStore.h"
#include "server/SecretFile.h"
#include "server/SqliteStore.h"
#include "server/http/HttpServer.h"
#include "server/http/ServerConfig.h"

#include <plumcrest/BuildConfig.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>

using namespace plumcrest::server;

int main(int argc, char** argv)
{
    // A peer that vanishes mid-write is an error code on that connection, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    const auto parsed = http::parseServerConfig(std::vector<std::string>(argv + 1, argv + argc));
    if (std::holds_alternative<http::ShowHelp>(parsed)) {
        std::cout << http::serverHelp();
        return 0;
    }
    if (std::holds_alternative<http::ShowVersion>(parsed)) {
        std::cout << "plumcrest-server " << plumcrest::build::kVersion << "\n";
        return 0;
    }
    if (const auto* error = std::get_if<http::ConfigError>(&parsed)) {
        std::cerr << "plumcrest-server: " << error->message << "\n";
        return 2;
    }
    const auto& config = std::get<http::ServerConfig>(parsed);
    try {
        std::shared_ptr<Store> store;
        if (config.sqlite()) {
            store = std::make_shared<SqliteStore>(config.sqlitePath());
        } else {
            store = std::make_shared<PostgresStore>(config.store);
        }
        ServiceOptions options;
        options.ratePerKey = config.ratePerKey;
        options.reportFault = [](std::string_view why) {
            std::fprintf(stderr, "plumcrest-server: internal error: %.*s\n", static_cast<int>(why.size()), why.data());
        };
        BackendService service(store, InstallKeys(loadOrCreateSecret(config.secretFile)),
                               plumcrest::extraction::extractEvent, options);
        http::HttpServer server(config, service);
        const auto port = server.bind();
        std::fprintf(stderr, "plumcrest-server: listening on %s:%u (%s)\n", config.host.c_str(), port,
                     config.tls() ? "https" : "http");
        server.run();
        std::fprintf(stderr, "plumcrest-server: stopped\n");
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "plumcrest-server: " << error.what() << "\n";
        return 1;
    }
}
