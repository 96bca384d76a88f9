#pragma once

#include "server/http/IpAddress.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace plumcrest::server::http {

struct ServerConfig {
    std::string host = "127.0.0.1";
    std::uint16_t port = 8443;
    std::string tlsCertificate;  // empty: plain HTTP, loopback only
    std::string tlsKey;
    std::string store;  // "sqlite:PATH" or a libpq connection string "postgresql://…"
    std::string secretFile;
    int ratePerKey = 60;
    int ratePerAddress = 600;
    // The longest text a conversion takes, 16,384 characters, each at its widest in JSON (a
    // control character written \u00XX), with room for the rest of the request.
    std::size_t maxBody = 102400;
    int maxConnections = 1024;
    int maxConnectionsPerAddress = 64;  // 0: no cap
    int timeoutSeconds = 10;
    unsigned threads = 0;  // worker threads; 0: one per CPU the process may use
    std::vector<IpRange> trustedProxies;

    bool tls() const { return !tlsCertificate.empty(); }
    bool sqlite() const { return store.starts_with("sqlite:"); }
    std::string sqlitePath() const { return store.substr(7); }
};

struct ShowHelp {};
struct ShowVersion {};

struct ConfigError {
    std::string message;
};

using Environment = std::function<std::optional<std::string>(const std::string& name)>;

std::optional<std::string> processEnvironment(const std::string& name);

// Each setting comes from its flag, else its environment variable, else its default.
std::variant<ServerConfig, ShowHelp, ShowVersion, ConfigError> parseServerConfig(const std::vector<std::string>& arguments,
                                                                     const Environment& environment = processEnvironment);

std::string serverHelp();

// The flags parseServerConfig takes besides --help and --version, each with a value.
std::vector<std::string> serverOptionFlags();

}  // namespace plumcrest::server::http
