#include "server/http/ServerOptions.h"

namespace plumcrest::server::http {

const std::vector<ServerOption>& serverOptions()
{
    static const std::vector<ServerOption> all = {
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
    for (const auto& option : serverOptions()) {
        flags.push_back(option.flag);
    }
    return flags;
}

}  // namespace plumcrest::server::http
