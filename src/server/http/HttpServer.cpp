#include "server/http/HttpServer.h"

#include "server/RateLimiter.h"
#include "server/http/AccessLog.h"
#include "server/http/ConnectionTable.h"
#include "server/http/FaultLog.h"
#include "server/http/Session.h"
#include "server/http/Systemd.h"
#include "server/http/TlsContext.h"
#include "server/http/TrustedProxies.h"
#include "server/http/Worker.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace plumcrest::server::http {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

// How long accepting waits when the process has no descriptor left: retrying at once would
// only spin on the same error.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);

bool outOfDescriptors(const ErrorCode& error)
{
    return error == asio::error::no_descriptors || error == boost::system::errc::too_many_files_open_in_system ||
           error == asio::error::no_buffer_space || error == asio::error::no_memory;
}

}  // namespace

// The listener: binds, accepts, hands each connection to a worker's session, sweeps the
// deadlines and drains on SIGTERM or SIGINT.
class HttpServer::Impl {
public:
    Impl(ServerConfig config, BackendService& service, const ServerLog& log, ServerEvents events)
        : m_config(std::move(config))
        , m_events(std::move(events))
        , m_accessLog(log)
        , m_acceptFaults(log, "cannot accept connections")
        , m_perAddress(m_config.ratePerAddress)
        , m_proxies(m_config.trustedProxies)
        , m_connections(m_config.maxConnections, m_config.maxConnectionsPerAddress)
        , m_sessions{m_config, m_accessLog, m_perAddress, m_proxies, service, m_connections}
        , m_control(asio::make_strand(m_ioc))
        , m_acceptor(m_control)
        , m_signals(m_control, SIGTERM, SIGINT)
    {
        // No handler waits for the store, so one worker per usable CPU keeps every one busy.
        for (unsigned i = 0; i < std::max(1u, m_config.threads); ++i) {
            m_workers.push_back(std::make_unique<Worker>());
            m_workGuards.push_back(asio::make_work_guard(m_workers.back()->context));
        }
        if (m_config.tls()) {
            m_tls.emplace(createTlsContext(m_config.tlsCertificate, m_config.tlsKey).release());
        }
    }

    Endpoint bind()
    {
        if (const auto activated = activatedSocket()) {
            m_acceptor.assign(activated->ipv6 ? tcp::v6() : tcp::v4(), activated->fd);
        } else {
            listenOn(resolve());
        }
        const auto local = m_acceptor.local_endpoint();
        requirePlainOnLoopback(local.address());
        return {local.address().to_string(), local.port()};
    }

    void run()
    {
        m_signals.async_wait([this](const ErrorCode& error, int) {
            if (!error) {
                drain();
            }
        });
        asio::co_spawn(m_control, accept(), asio::detached);
        asio::co_spawn(m_control, sweep(), asio::detached);
        std::vector<std::thread> pool;
        for (auto& worker : m_workers) {
            pool.emplace_back([this, &context = worker->context] {
                context.run();
                m_accessLog.flush();
            });
        }
        if (m_events.listening) {
            asio::post(m_control, m_events.listening);
        }
        m_ioc.run();
        for (auto& thread : pool) {
            thread.join();
        }
    }

private:
    void requirePlainOnLoopback(const asio::ip::address& address) const
    {
        if (!m_config.tls() && !address.is_loopback()) {
            throw std::runtime_error("plain HTTP is only served on a loopback address; give --tls-cert and --tls-key");
        }
    }

    tcp::endpoint resolve()
    {
        ErrorCode error;
        tcp::resolver resolver(m_ioc);
        const auto results = resolver.resolve(m_config.host, std::to_string(m_config.port),
                                              tcp::resolver::passive | tcp::resolver::numeric_service, error);
        if (error || results.empty()) {
            throw std::runtime_error("cannot resolve " + m_config.host + ": " + error.message());
        }
        return *results.begin();
    }

    void listenOn(const tcp::endpoint& endpoint)
    {
        // Checked before binding as well, so a refused address is never listened on.
        requirePlainOnLoopback(endpoint.address());
        m_acceptor.open(endpoint.protocol());
        m_acceptor.set_option(asio::socket_base::reuse_address(true));
        ErrorCode error;
        m_acceptor.bind(endpoint, error);
        if (error) {
            throw std::runtime_error("cannot listen on " + m_config.host + ":" + std::to_string(m_config.port) + ": " +
                                     error.message());
        }
        m_acceptor.listen(asio::socket_base::max_listen_connections);
    }

    void drain()
    {
        if (m_events.draining) {
            m_events.draining();
        }
        ErrorCode ignored;
        m_acceptor.close(ignored);
        // Requests in flight get one more timeout period; then the process stops regardless.
        auto deadline = std::make_shared<asio::steady_timer>(m_ioc, std::chrono::seconds(m_config.timeoutSeconds));
        deadline->async_wait([this, deadline](const ErrorCode& error) {
            if (!error) {
                m_ioc.stop();
                for (auto& worker : m_workers) {
                    worker->context.stop();
                }
            }
        });
        // From now on a worker stops as soon as its last connection has ended.
        for (auto& guard : m_workGuards) {
            guard.reset();
        }
        // The table outlives m_ioc, so it must not keep the timer of m_ioc alive.
        m_connections.drain([this, timer = std::weak_ptr(deadline)] {
            asio::post(m_ioc, [timer] {
                if (const auto armed = timer.lock()) {
                    armed->cancel();
                }
            });
            asio::post(m_control, [this] {
                m_sweepDone = true;
                m_sweepTimer.cancel();
            });
        });
    }

    // Closes the connections whose deadline has passed, until the drain has ended them all.
    asio::awaitable<void> sweep()
    {
        const auto period = std::min<Connection::Clock::duration>(std::chrono::seconds(1),
                                                                  std::chrono::seconds(m_config.timeoutSeconds) / 4);
        // m_sweepDone is set on this strand, so it is seen before the timer is armed again.
        while (!m_sweepDone) {
            m_sweepTimer.expires_after(period);
            co_await m_sweepTimer.async_wait(asio::as_tuple(asio::use_awaitable));
            if (m_sweepDone) {
                co_return;
            }
            m_acceptFaults.flushDue();
            if (m_events.tick) {
                m_events.tick();
            }
            m_connections.sweep(Connection::Clock::now());
        }
    }

    asio::awaitable<void> accept()
    {
        asio::steady_timer pause(m_control);
        for (std::size_t next = 0;;) {
            auto& worker = *m_workers[next];
            auto [error, socket] = co_await m_acceptor.async_accept(worker.context, asio::as_tuple(asio::use_awaitable));
            if (error) {
                if (!m_acceptor.is_open()) {
                    co_return;
                }
                if (outOfDescriptors(error)) {
                    m_acceptFaults.report(error.message());
                    pause.expires_after(kAcceptPause);
                    co_await pause.async_wait(asio::as_tuple(asio::use_awaitable));
                }
                continue;
            }
            next = (next + 1) % m_workers.size();
            if (!m_connections.makeRoom()) {
                ErrorCode ignored;
                socket.close(ignored);
                continue;
            }
            if (m_tls) {
                spawn(std::make_shared<StreamConnection<beast::ssl_stream<beast::tcp_stream>>>(std::move(socket), *m_tls),
                      worker.inbox);
            } else {
                spawn(std::make_shared<StreamConnection<beast::tcp_stream>>(std::move(socket)), worker.inbox);
            }
        }
    }

    template <class Stream>
    void spawn(std::shared_ptr<StreamConnection<Stream>> connection, Inbox& inbox)
    {
        connection->keepAlive = connection;
        connection->inbox = &inbox;
        m_connections.add(connection);
        auto executor = connection->stream.get_executor();
        asio::co_spawn(executor, serveConnection(m_sessions, connection),
                       [this, connection](const std::exception_ptr&) { m_connections.release(*connection); });
    }

    ServerConfig m_config;
    ServerEvents m_events;
    AccessLog m_accessLog;
    FaultLog m_acceptFaults;
    RateLimiter m_perAddress;
    TrustedProxies m_proxies;
    ConnectionTable m_connections;
    SessionContext m_sessions;
    // Accepting, signals and the drain run on m_ioc; each connection lives on one worker context
    // with a thread of its own, so its steps never hand over between threads.
    asio::io_context m_ioc{1};
    std::vector<std::unique_ptr<Worker>> m_workers;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> m_workGuards;
    std::optional<ssl::context> m_tls;
    // The acceptor, the signal set and the drain run on this one strand.
    asio::strand<asio::io_context::executor_type> m_control;
    tcp::acceptor m_acceptor;
    asio::signal_set m_signals;
    asio::steady_timer m_sweepTimer{m_control};
    bool m_sweepDone = false;
};

HttpServer::HttpServer(ServerConfig config, BackendService& service, const ServerLog& log, ServerEvents events)
    : m_impl(std::make_unique<Impl>(std::move(config), service, log, std::move(events)))
{
}

HttpServer::~HttpServer() = default;

HttpServer::Endpoint HttpServer::bind()
{
    return m_impl->bind();
}

void HttpServer::run()
{
    m_impl->run();
}

}  // namespace plumcrest::server::http
