#include "server/http/ServerConfig.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace plumcrest::server::http {

namespace {

struct Option {
    std::string flag;
    std::string variable;
    bool repeatable = false;
};

const std::vector<Option>& options()
{
    static const std::vector<Option> all = {
        {"--listen", "PLUMCREST_LISTEN"},
        {"--tls-cert", "PLUMCREST_TLS_CERT"},
        {"--tls-key", "PLUMCREST_TLS_KEY"},
        {"--store", "PLUMCREST_STORE"},
        {"--secret-file", "PLUMCREST_SECRET_FILE"},
        {"--rate-per-key", "PLUMCREST_RATE_PER_KEY"},
        {"--rate-per-address", "PLUMCREST_RATE_PER_ADDRESS"},
        {"--max-body", "PLUMCREST_MAX_BODY"},
        {"--max-connections", "PLUMCREST_MAX_CONNECTIONS"},
        {"--max-connections-per-address", "PLUMCREST_MAX_CONNECTIONS_PER_ADDRESS"},
        {"--timeout", "PLUMCREST_TIMEOUT"},
        {"--threads", "PLUMCREST_THREADS"},
        {"--trusted-proxy", "PLUMCREST_TRUSTED_PROXIES", true},
    };
    return all;
}

template <class Number>
bool parseNumber(const std::string& text, Number& out, Number minimum)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < minimum) {
        return false;
    }
    out = value;
    return true;
}

bool parseListen(const std::string& text, ServerConfig& config)
{
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        return false;
    }
    std::string host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    unsigned port = 0;
    if (host.empty() || !parseNumber(text.substr(colon + 1), port, 0u) || port > 65535) {
        return false;
    }
    config.host = host;
    config.port = static_cast<std::uint16_t>(port);
    return true;
}

bool isRepeatable(const std::string& flag)
{
    for (const auto& option : options()) {
        if (option.flag == flag) {
            return option.repeatable;
        }
    }
    return false;
}

// A list given as one value: separated by commas or white space.
std::vector<std::string> listItems(const std::string& text)
{
    std::vector<std::string> items;
    std::string item;
    for (const char c : text + ",") {
        if (c == ',' || c == ' ' || c == '\t' || c == '\n') {
            if (!item.empty()) {
                items.push_back(item);
            }
            item.clear();
        } else {
            item += c;
        }
    }
    return items;
}

std::filesystem::path stateFolder(const Environment& environment)
{
    if (const auto state = environment("STATE_DIRECTORY"); state && !state->empty()) {
        // systemd passes a colon-separated list when a unit names several folders.
        return state->substr(0, state->find(':'));
    }
    if (const auto xdg = environment("XDG_STATE_HOME"); xdg && !xdg->empty()) {
        return std::filesystem::path(*xdg) / "plumcrest-server";
    }
    const auto home = environment("HOME");
    return std::filesystem::path(home ? *home : ".") / ".local/state/plumcrest-server";
}

}  // namespace

std::optional<std::string> processEnvironment(const std::string& name)
{
    if (const char* value = std::getenv(name.c_str())) {
        return std::string(value);
    }
    return std::nullopt;
}

std::variant<ServerConfig, ShowHelp, ShowVersion, ConfigError> parseServerConfig(const std::vector<std::string>& arguments,
                                                                     const Environment& environment)
{
    std::map<std::string, std::string> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            return ShowHelp{};
        }
        if (argument == "--version") {
            return ShowVersion{};
        }
        const auto equals = argument.find('=');
        const std::string flag = argument.substr(0, equals);
        bool known = false;
        for (const auto& option : options()) {
            known = known || option.flag == flag;
        }
        if (!known) {
            return ConfigError{"unknown option '" + argument + "'; see --help"};
        }
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return ConfigError{"option '" + flag + "' needs a value; see --help"};
        }
        // A repeated option adds to its list; any other takes the last value given.
        auto& slot = given[flag];
        slot = slot.empty() || !isRepeatable(flag) ? value : slot + "," + value;
    }

    std::map<std::string, std::string> values;
    std::map<std::string, std::string> sources;
    for (const auto& option : options()) {
        if (const auto it = given.find(option.flag); it != given.end()) {
            values[option.flag] = it->second;
            sources[option.flag] = option.flag;
        } else if (const auto fromEnvironment = environment(option.variable)) {
            values[option.flag] = *fromEnvironment;
            sources[option.flag] = option.variable;
        }
    }
    const auto invalid = [&](const std::string& flag, const std::string& what) {
        return ConfigError{"invalid " + sources[flag] + " '" + values[flag] + "': " + what};
    };

    ServerConfig config;
    if (values.contains("--listen") && !parseListen(values["--listen"], config)) {
        return invalid("--listen", "expected HOST:PORT");
    }
    config.tlsCertificate = values["--tls-cert"];
    config.tlsKey = values["--tls-key"];
    if (config.tlsCertificate.empty() != config.tlsKey.empty()) {
        return ConfigError{"--tls-cert and --tls-key go together: give both or neither"};
    }
    const struct {
        const char* flag;
        int* target;
        int minimum;
    } integers[] = {{"--rate-per-key", &config.ratePerKey, 0},
                    {"--rate-per-address", &config.ratePerAddress, 0},
                    {"--max-connections", &config.maxConnections, 1},
                    {"--max-connections-per-address", &config.maxConnectionsPerAddress, 0},
                    {"--timeout", &config.timeoutSeconds, 1}};
    for (const auto& integer : integers) {
        if (values.contains(integer.flag) && !parseNumber(values[integer.flag], *integer.target, integer.minimum)) {
            return invalid(integer.flag, "expected a whole number of at least " + std::to_string(integer.minimum));
        }
    }
    if (values.contains("--max-body") && !parseNumber(values["--max-body"], config.maxBody, std::size_t{1})) {
        return invalid("--max-body", "expected a positive number of bytes");
    }
    if (values.contains("--threads") && !parseNumber(values["--threads"], config.threads, 1u)) {
        return invalid("--threads", "expected a whole number of at least 1");
    }
    for (const auto& item : listItems(values["--trusted-proxy"])) {
        const auto range = IpRange::parse(item);
        if (!range) {
            return invalid("--trusted-proxy", "'" + item + "' is not an address or a network such as 10.0.0.0/8");
        }
        config.trustedProxies.push_back(*range);
    }

    config.store = values.contains("--store") ? values["--store"]
                                              : "sqlite:" + (stateFolder(environment) / "plumcrest.db").string();
    const bool postgres = config.store.starts_with("postgresql://") || config.store.starts_with("postgres://");
    if (!config.sqlite() && !postgres) {
        return invalid("--store", "expected sqlite:PATH or postgresql://…");
    }
    if (config.sqlite() && config.sqlitePath().empty()) {
        return invalid("--store", "the SQLite path is empty");
    }
    config.secretFile = values["--secret-file"];
    if (config.secretFile.empty()) {
        if (!config.sqlite()) {
            // Instances sharing a database must share the secret too, so it cannot be made up here.
            return ConfigError{"a PostgreSQL store needs --secret-file (the same file for every instance)"};
        }
        config.secretFile = (std::filesystem::path(config.sqlitePath()).parent_path() / "secret").string();
    }
    return config;
}

std::string serverHelp()
{
    return R"(Usage: plumcrest-server [OPTION]...
Serves the Plumcrest backend functions on-install and text-conversion under /functions/v1/ over
HTTPS, and GET /healthz for load balancers. Each option may also be set through its environment
variable; an option given on the command line wins over the environment, which wins over the default.

  --listen HOST:PORT        address to listen on (PLUMCREST_LISTEN; default 127.0.0.1:8443)
  --tls-cert FILE           PEM certificate chain (PLUMCREST_TLS_CERT)
  --tls-key FILE            PEM private key (PLUMCREST_TLS_KEY); without a certificate and key
                            the server speaks plain HTTP, which is refused unless HOST is loopback
  --store sqlite:PATH       SQLite database file (PLUMCREST_STORE; default sqlite:plumcrest.db in
                            $STATE_DIRECTORY, else $XDG_STATE_HOME/plumcrest-server/)
  --store postgresql://...  PostgreSQL, as a libpq connection string
  --secret-file FILE        key-signing secret, owner-only (PLUMCREST_SECRET_FILE; default "secret"
                            beside the SQLite file, generated when missing; with PostgreSQL
                            required and never generated: every instance needs the same file)
  --rate-per-key N          conversions per install and minute, 0 = off
                            (PLUMCREST_RATE_PER_KEY; default 60)
  --rate-per-address N      requests per client address and minute, 0 = off
                            (PLUMCREST_RATE_PER_ADDRESS; default 600)
  --max-body BYTES          largest request body (PLUMCREST_MAX_BODY; default 102400, which
                            admits the longest text a conversion takes)
  --max-connections N       open connections at most (PLUMCREST_MAX_CONNECTIONS; default 1024);
                            when all are taken, a newcomer gets the place of the connection
                            slowest to send its request, else of the one idle longest
  --max-connections-per-address N  open connections of one client address at most, an
                                   IPv6 client counted by its /64 network, one behind a
                                   trusted proxy by its X-Forwarded-For address; more are
                                   answered 503 with Retry-After, 0 = no cap
                                   (PLUMCREST_MAX_CONNECTIONS_PER_ADDRESS; default 64)
  --timeout SECONDS         read, write and idle timeout (PLUMCREST_TIMEOUT; default 10)
  --threads N               worker threads (PLUMCREST_THREADS; default one per CPU the process
                            may use, after its affinity mask and cgroup CPU quota)
  --trusted-proxy CIDR      a load balancer whose X-Forwarded-For names the client, for the
                            limits per address; repeatable (PLUMCREST_TRUSTED_PROXIES, separated by
                            commas or spaces; default none)
  -h, --help                show this help and exit
      --version             show the version and exit

SIGTERM or SIGINT stops accepting, lets requests in flight finish, and exits with status 0.
One access-log line per request goes to standard error: time, function, status, latency. Under
systemd it reports readiness (Type=notify), takes a listening socket it passes, and marks each
line with its journal priority.

Exit status:
  0  stopped cleanly, or after --help or --version
  1  the store, the secret, the certificate or the listening address cannot be used
  2  an invalid option or value
)";
}

std::vector<std::string> serverOptionFlags()
{
    std::vector<std::string> flags;
    for (const auto& option : options()) {
        flags.push_back(option.flag);
    }
    return flags;
}

}  // namespace plumcrest::server::http
