#include "extraction/EventExtractor.h"
#include "server/BackendService.h"
#include "server/PostgresStore.h"
#include "server/SecretFile.h"
#include "server/SqliteStore.h"
#include "server/http/CpuScheduling.h"
#include "server/http/DescriptorLimit.h"
#include "server/http/FaultLog.h"
#include "server/http/HttpServer.h"
#include "server/http/ServerConfig.h"
#include "server/http/ServerLog.h"
#include "server/http/ServerOptions.h"
#include "server/http/Systemd.h"
#include "server/http/WorkerCount.h"

#include <plumcrest/BuildConfig.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

using namespace plumcrest::server;
using http::LogPriority;

namespace {

// Keeps --max-connections within the descriptors the process may open, and says so when it
// has to lower it.
void fitConnectionsToDescriptors(http::ServerConfig& config, const http::ServerLog& log)
{
    const auto limit = http::raiseDescriptorLimit();
    const int allowed = http::connectionsWithin(limit, config.threads, config.maxConnections);
    if (allowed < config.maxConnections) {
        log.write(LogPriority::Warning, "--max-connections lowered from " + std::to_string(config.maxConnections) +
                                            " to " + std::to_string(allowed) + ": the process may open only " +
                                            std::to_string(limit) + " files (raise LimitNOFILE= or ulimit -n)");
        config.maxConnections = allowed;
    }
}

std::string secretOf(const http::ServerConfig& config)
{
    ServerSecretRules rules;
    // Instances sharing a PostgreSQL database must share its secret: none is made up here.
    rules.whenMissing = config.sqlite() ? MissingSecret::Create : MissingSecret::Refuse;
    if (const char* credentials = std::getenv("CREDENTIALS_DIRECTORY")) {
        rules.privateFolder = credentials;
    }
    return loadServerSecret(config.secretFile, rules);
}

std::string hostPort(const http::HttpServer::Endpoint& endpoint)
{
    const bool ipv6 = endpoint.address.find(':') != std::string::npos;
    return (ipv6 ? "[" + endpoint.address + "]" : endpoint.address) + ":" + std::to_string(endpoint.port);
}

}  // namespace

int main(int argc, char** argv)
{
    // A peer that vanishes mid-write is an error code on that connection, and a file-size limit
    // an error of the store's write, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    const auto log = http::ServerLog::standardError();
    auto parsed = http::parseServerConfig(std::vector<std::string>(argv + 1, argv + argc));
    if (std::holds_alternative<http::ShowHelp>(parsed)) {
        std::cout << http::serverHelp();
        return 0;
    }
    if (std::holds_alternative<http::ShowVersion>(parsed)) {
        std::cout << "plumcrest-server " << plumcrest::build::kVersion << "\n";
        return 0;
    }
    if (const auto* error = std::get_if<http::ConfigError>(&parsed)) {
        log.write(LogPriority::Error, error->message);
        return 2;
    }
    auto& config = std::get<http::ServerConfig>(parsed);
    try {
        if (config.threads == 0) {
            config.threads = http::defaultWorkerCount();
        }
        if (http::scheduleAsBatchOnOneCpu()) {
            log.write(LogPriority::Info, "one CPU for every thread: they run as batch threads (SCHED_BATCH)");
        }
        fitConnectionsToDescriptors(config, log);
        InstallKeys keys(secretOf(config));
        std::shared_ptr<Store> store;
        if (config.sqlite()) {
            store = std::make_shared<SqliteStore>(config.sqlitePath());
        } else {
            store = std::make_shared<PostgresStore>(config.store);
        }
        http::FaultLog requestFaults(log, "request failed");
        ServiceOptions options;
        options.ratePerKey = config.ratePerKey;
        options.reportFault = [&requestFaults](std::string_view why) { requestFaults.report(why); };
        BackendService service(store, std::move(keys), plumcrest::extraction::extractEvent, options);
        http::HttpServer::Endpoint endpoint;
        http::ServerEvents events;
        // Said once the workers run, as READY=1 is.
        events.listening = [&] {
            log.write(LogPriority::Info, "listening on " + hostPort(endpoint) + " (" + (config.tls() ? "https" : "http") +
                                             ", " + std::to_string(config.threads) +
                                             (config.threads == 1 ? " worker)" : " workers)"));
            http::notifyReady();
        };
        events.draining = http::notifyStopping;
        events.tick = [&requestFaults] { requestFaults.flushDue(); };
        http::HttpServer server(config, service, log, events);
        endpoint = server.bind();
        server.run();
        requestFaults.flush();
        log.write(LogPriority::Info, "stopped");
        return 0;
    } catch (const std::exception& error) {
        log.write(LogPriority::Error, error.what());
        return 1;
    }
}
