#include "server/http/HttpServer.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <climits>
#include <functional>
#include <limits>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <tuple>

#include <unistd.h>

namespace plumcrest::server::http {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace bhttp = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using Request = bhttp::request<bhttp::string_body>;
using Response = bhttp::response<bhttp::string_body>;
using RequestParser = bhttp::request_parser<bhttp::string_body>;

namespace {

constexpr std::string_view kFunctionsPrefix = "/functions/v1/";
constexpr std::string_view kBadHttp = "The request is not valid HTTP. Update the app, then try again.";
// Mozilla's "intermediate" configuration for TLS 1.2; TLS 1.3 keeps OpenSSL's suites.
constexpr const char* kTls12Ciphers =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:"
    "ECDHE-RSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305:"
    "DHE-RSA-AES128-GCM-SHA256:DHE-RSA-AES256-GCM-SHA384:DHE-RSA-CHACHA20-POLY1305";
// Headers beyond this are not a client of ours.
constexpr std::uint32_t kHeaderLimit = 8 * 1024;
// Enough for a whole conversion request in one read, most of the time.
constexpr std::size_t kFirstRead = 4096;

// The name the access log shows: one of the known routes, never the raw target.
std::string routeName(std::string_view target)
{
    if (target == "/healthz") {
        return "healthz";
    }
    if (target.starts_with(kFunctionsPrefix)) {
        const auto name = target.substr(kFunctionsPrefix.size());
        if (name == BackendService::kInstallFunction || name == BackendService::kConversionFunction) {
            return std::string(name);
        }
    }
    return "unknown";
}

bool isJsonContentType(std::string_view value)
{
    value = value.substr(0, value.find(';'));
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) {
        value.remove_suffix(1);
    }
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
        value.remove_prefix(1);
    }
    return beast::iequals(value, "application/json");
}

// One line per request. Lines are gathered per worker thread and written once the thread has
// handled what was ready, whole lines in one write(2) of at most PIPE_BUF bytes: lines from many
// threads never interleave, no lock is held across the system call, and a busy worker writes once
// per batch instead of once per request.
class AccessLog {
public:
    template <class Executor>
    static void write(const Executor& executor, std::string_view function, int status,
                      std::chrono::steady_clock::duration latency)
    {
        using namespace std::chrono;
        // Formatted from the clock alone: gmtime_r takes glibc's time-zone lock, which every
        // worker would queue on once per request, and printf costs more than the rest of the line.
        const auto now = floor<milliseconds>(system_clock::now());
        const auto today = floor<days>(now);
        const year_month_day date(today);
        const hh_mm_ss time(now - today);
        const auto micros = duration_cast<microseconds>(latency).count();
        char line[256];
        char* out = line;
        out = putNumber(out, static_cast<int>(date.year()), 4);
        *out++ = '-';
        out = putNumber(out, static_cast<unsigned>(date.month()), 2);
        *out++ = '-';
        out = putNumber(out, static_cast<unsigned>(date.day()), 2);
        *out++ = 'T';
        out = putNumber(out, time.hours().count(), 2);
        *out++ = ':';
        out = putNumber(out, time.minutes().count(), 2);
        *out++ = ':';
        out = putNumber(out, time.seconds().count(), 2);
        *out++ = '.';
        out = putNumber(out, time.subseconds().count(), 3);
        *out++ = 'Z';
        *out++ = ' ';
        out = std::copy_n(function.data(), std::min<std::size_t>(function.size(), 64), out);
        *out++ = ' ';
        out = putNumber(out, status, 0);
        *out++ = ' ';
        out = putNumber(out, micros / 1000, 0);
        *out++ = '.';
        out = putNumber(out, micros % 1000, 3);
        out = std::copy_n("ms\n", 3, out);
        const auto size = static_cast<std::size_t>(out - line);
        auto& batch = threadBatch();
        if (batch.lines.size() + size > PIPE_BUF) {
            flush();
        }
        batch.lines.append(line, size);
        if (!batch.flushQueued) {
            batch.flushQueued = true;
            asio::post(executor, [] {
                threadBatch().flushQueued = false;
                flush();
            });
        }
    }

    // Writes what this thread has gathered; also called when a worker thread ends.
    static void flush()
    {
        auto& batch = threadBatch();
        if (!batch.lines.empty()) {
            [[maybe_unused]] const auto written = ::write(STDERR_FILENO, batch.lines.data(), batch.lines.size());
            batch.lines.clear();
        }
    }

private:
    // `value`, zero-padded to `width` digits.
    static char* putNumber(char* out, long long value, int width)
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        for (auto written = end - digits; written < width; ++written) {
            *out++ = '0';
        }
        return std::copy(digits, end, out);
    }

    struct Batch {
        std::string lines;
        bool flushQueued = false;
    };

    static Batch& threadBatch()
    {
        thread_local Batch batch;
        return batch;
    }
};

using Clock = std::chrono::steady_clock;

// Deadlines are kept as a time per connection that a sweep checks a few times a second: arming
// one asio timer per read and per write would cost more system calls than serving the request.
struct Connection {
    virtual ~Connection() = default;
    virtual void closeIfIdle() = 0;
    // Runs `first`, then ends whatever the connection waits for, on the connection's own thread;
    // its coroutine sees the operation aborted.
    virtual void close(std::function<void(Connection&)> first) = 0;

    void expireAfter(Clock::duration timeout) { deadline.store((Clock::now() + timeout).time_since_epoch().count()); }
    bool isPastDeadline(Clock::time_point now) const { return now.time_since_epoch().count() >= deadline.load(); }

    // Whether it still holds one of the --max-connections slots.
    bool counted = true;
    std::atomic<Clock::rep> deadline{std::numeric_limits<Clock::rep>::max()};
};

template <class Stream>
struct StreamConnection final : Connection {
    template <class... Args>
    explicit StreamConnection(Args&&... args)
        : stream(std::forward<Args>(args)...)
    {
    }

    void closeIfIdle() override
    {
        asio::post(stream.get_executor(), [this, self = keepAlive.lock()] {
            if (self && !busy) {
                beast::get_lowest_layer(stream).close();
            }
        });
    }

    void close(std::function<void(Connection&)> first) override
    {
        asio::post(stream.get_executor(), [this, self = keepAlive.lock(), first = std::move(first)] {
            if (self) {
                first(*this);
                beast::get_lowest_layer(stream).close();
            }
        });
    }

    Stream stream;
    bool busy = false;
    std::weak_ptr<Connection> keepAlive;
};

}  // namespace

class HttpServer::Impl {
public:
    Impl(ServerConfig config, BackendService& service)
        : m_config(std::move(config))
        , m_service(service)
        , m_perAddress(m_config.ratePerAddress)
        , m_control(asio::make_strand(m_ioc))
        , m_acceptor(m_control)
        , m_signals(m_control, SIGTERM, SIGINT)
    {
        // No handler waits for the store, so one worker per core keeps every core busy.
        const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < workers; ++i) {
            m_workers.push_back(std::make_unique<asio::io_context>(1));
            m_workGuards.push_back(asio::make_work_guard(*m_workers.back()));
        }
        if (m_config.tls()) {
            m_tls.emplace(ssl::context::tls_server);
            m_tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                              ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::single_dh_use);
            SSL_CTX_set_min_proto_version(m_tls->native_handle(), TLS1_2_VERSION);
            if (SSL_CTX_set_cipher_list(m_tls->native_handle(), kTls12Ciphers) != 1) {
                throw std::runtime_error("the TLS cipher list is not supported by this OpenSSL");
            }
            boost::system::error_code ec;
            m_tls->use_certificate_chain_file(m_config.tlsCertificate, ec);
            if (ec) {
                throw std::runtime_error("cannot load the TLS certificate " + m_config.tlsCertificate + ": " + ec.message());
            }
            m_tls->use_private_key_file(m_config.tlsKey, ssl::context::pem, ec);
            if (ec) {
                throw std::runtime_error("cannot load the TLS key " + m_config.tlsKey + ": " + ec.message());
            }
        }
    }

    unsigned short bind()
    {
        boost::system::error_code ec;
        tcp::resolver resolver(m_ioc);
        const auto results = resolver.resolve(m_config.host, std::to_string(m_config.port),
                                              tcp::resolver::passive | tcp::resolver::numeric_service, ec);
        if (ec || results.empty()) {
            throw std::runtime_error("cannot resolve " + m_config.host + ": " + ec.message());
        }
        const tcp::endpoint endpoint = *results.begin();
        if (!m_config.tls() && !endpoint.address().is_loopback()) {
            throw std::runtime_error("plain HTTP is only served on a loopback address; give --tls-cert and --tls-key");
        }
        m_acceptor.open(endpoint.protocol());
        m_acceptor.set_option(asio::socket_base::reuse_address(true));
        m_acceptor.bind(endpoint, ec);
        if (ec) {
            throw std::runtime_error("cannot listen on " + m_config.host + ":" + std::to_string(m_config.port) + ": " +
                                     ec.message());
        }
        m_acceptor.listen(asio::socket_base::max_listen_connections);
        return m_acceptor.local_endpoint().port();
    }

    void run()
    {
        m_signals.async_wait([this](const boost::system::error_code& ec, int) {
            if (!ec) {
                drain();
            }
        });
        asio::co_spawn(m_control, accept(), asio::detached);
        asio::co_spawn(m_control, sweep(), asio::detached);
        std::vector<std::thread> pool;
        for (auto& worker : m_workers) {
            pool.emplace_back([&context = *worker] {
                context.run();
                AccessLog::flush();
            });
        }
        m_ioc.run();
        for (auto& thread : pool) {
            thread.join();
        }
    }

private:
    void drain()
    {
        m_draining = true;
        boost::system::error_code ignored;
        m_acceptor.close(ignored);
        {
            std::lock_guard lock(m_connectionsMutex);
            for (const auto& weak : m_connections) {
                if (const auto connection = weak.lock()) {
                    connection->closeIfIdle();
                }
            }
        }
        // Requests in flight get one more timeout period; then the process stops regardless.
        auto deadline = std::make_shared<asio::steady_timer>(m_ioc, std::chrono::seconds(m_config.timeoutSeconds));
        deadline->async_wait([this, deadline](const boost::system::error_code& ec) {
            if (!ec) {
                m_ioc.stop();
                for (auto& worker : m_workers) {
                    worker->stop();
                }
            }
        });
        // From now on a worker stops as soon as its last connection has ended.
        for (auto& guard : m_workGuards) {
            guard.reset();
        }
        {
            std::lock_guard lock(m_connectionsMutex);
            m_drainTimer = deadline;
        }
        finishDrainIfDone();
    }

    void finishDrainIfDone()
    {
        if (!m_draining) {
            return;
        }
        std::lock_guard lock(m_connectionsMutex);
        if (m_live == 0 && m_drainTimer) {
            asio::post(m_ioc, [timer = m_drainTimer] { timer->cancel(); });
            asio::post(m_control, [this] {
                m_sweepDone = true;
                m_sweepTimer.cancel();
            });
        }
    }

    // Closes the connections whose deadline has passed, until the drain has ended them all.
    asio::awaitable<void> sweep()
    {
        const auto period = std::min<Clock::duration>(std::chrono::seconds(1),
                                                      std::chrono::seconds(m_config.timeoutSeconds) / 4);
        // m_sweepDone is set on this strand, so it is seen before the timer is armed again.
        while (!m_sweepDone) {
            m_sweepTimer.expires_after(period);
            co_await m_sweepTimer.async_wait(asio::as_tuple(asio::use_awaitable));
            if (m_sweepDone) {
                co_return;
            }
            const auto now = Clock::now();
            std::lock_guard lock(m_connectionsMutex);
            m_connections.remove_if([this, now](const auto& weak) {
                const auto connection = weak.lock();
                if (connection && connection->isPastDeadline(now)) {
                    // The slot is free before the client can see the connection close.
                    connection->close([this](Connection& expired) { releaseSlot(expired); });
                }
                return !connection;
            });
        }
    }

    asio::awaitable<void> accept()
    {
        for (std::size_t next = 0;; next = (next + 1) % m_workers.size()) {
            auto [ec, socket] = co_await m_acceptor.async_accept(*m_workers[next], asio::as_tuple(asio::use_awaitable));
            if (ec) {
                if (!m_acceptor.is_open()) {
                    co_return;
                }
                continue;
            }
            if (m_live.load() >= m_config.maxConnections) {
                boost::system::error_code ignored;
                socket.close(ignored);
                continue;
            }
            if (m_tls) {
                spawn(std::make_shared<StreamConnection<beast::ssl_stream<beast::tcp_stream>>>(std::move(socket), *m_tls));
            } else {
                spawn(std::make_shared<StreamConnection<beast::tcp_stream>>(std::move(socket)));
            }
        }
    }

    template <class Stream>
    void spawn(std::shared_ptr<StreamConnection<Stream>> connection)
    {
        connection->keepAlive = connection;
        {
            std::lock_guard lock(m_connectionsMutex);
            ++m_live;
            m_connections.remove_if([](const auto& weak) { return weak.expired(); });
            m_connections.push_back(connection);
        }
        auto executor = connection->stream.get_executor();
        asio::co_spawn(executor, serve(connection), [this, connection](const std::exception_ptr&) {
            releaseSlot(*connection);
        });
    }

    // The slot is given back as soon as the connection starts closing, so a client that saw it
    // close can connect again at once.
    void releaseSlot(Connection& connection)
    {
        if (!connection.counted) {
            return;
        }
        connection.counted = false;
        {
            std::lock_guard lock(m_connectionsMutex);
            --m_live;
        }
        finishDrainIfDone();
    }

    template <class Stream>
    asio::awaitable<void> handshake(StreamConnection<Stream>& connection)
    {
        if constexpr (!std::is_same_v<Stream, beast::tcp_stream>) {
            connection.expireAfter(std::chrono::seconds(m_config.timeoutSeconds));
            auto [ec] = co_await connection.stream.async_handshake(ssl::stream_base::server,
                                                                   asio::as_tuple(asio::use_awaitable));
            if (ec) {
                throw boost::system::system_error(ec);
            }
        }
        co_return;
    }

    template <class Stream>
    asio::awaitable<void> serve(std::shared_ptr<StreamConnection<Stream>> connection)
    {
        auto& stream = connection->stream;
        const auto timeout = std::chrono::seconds(m_config.timeoutSeconds);
        boost::system::error_code endpointError;
        const auto peer = beast::get_lowest_layer(stream).socket().remote_endpoint(endpointError);
        const std::string address = endpointError ? std::string("unknown") : peer.address().to_string();
        try {
            co_await handshake(*connection);
        } catch (const boost::system::system_error&) {
            co_return;
        }
        beast::flat_buffer buffer;
        for (;;) {
            // A connection counts as idle, and is closed by a drain, only until the first bytes of
            // its next request arrive; a request begun is answered.
            if (buffer.size() == 0) {
                if (m_draining) {
                    break;
                }
                connection->busy = false;
                connection->expireAfter(timeout);
                auto [waitError, arrived] = co_await stream.async_read_some(buffer.prepare(kFirstRead),
                                                                            asio::as_tuple(asio::use_awaitable));
                if (waitError) {
                    break;
                }
                buffer.commit(arrived);
            }
            connection->busy = true;
            // A drain that found the connection idle may have closed it after these bytes were
            // read: such a request is not started, since its answer could not be sent.
            if (!beast::get_lowest_layer(stream).socket().is_open()) {
                break;
            }
            connection->expireAfter(timeout);
            RequestParser parser;
            parser.body_limit(m_config.maxBody);
            parser.header_limit(kHeaderLimit);
            auto [readError, bytes] = parseBuffered(parser, buffer);
            if (!readError && !parser.is_done()) {
                std::tie(readError, bytes) =
                    co_await bhttp::async_read(stream, buffer, parser, asio::as_tuple(asio::use_awaitable));
            }
            const auto started = std::chrono::steady_clock::now();
            if (readError == bhttp::error::end_of_stream || readError == asio::error::operation_aborted ||
                readError == asio::error::eof ||
                readError == ssl::error::stream_truncated || (readError && bytes == 0 && !parser.got_some())) {
                break;
            }
            if (readError) {
                Response response{bhttp::status::bad_request, 11};
                response.body() = std::string(kBadHttp);
                if (readError == bhttp::error::body_limit) {
                    response.result(bhttp::status::payload_too_large);
                    response.body() = std::string(answers::kBodyTooLarge);
                } else if (readError == bhttp::error::header_limit) {
                    response.result(bhttp::status::request_header_fields_too_large);
                    response.body() = std::string(answers::kHeadersTooLarge);
                }
                response.set(bhttp::field::content_type, "text/plain; charset=utf-8");
                response.keep_alive(false);
                response.prepare_payload();
                auto [writeError, written] = co_await bhttp::async_write(stream, response, asio::as_tuple(asio::use_awaitable));
                const auto target = parser.is_header_done() ? parser.get().target() : beast::string_view();
                AccessLog::write(stream.get_executor(), routeName(std::string_view(target.data(), target.size())),
                                 response.result_int(), std::chrono::steady_clock::now() - started);
                if (!writeError) {
                    co_await discardRest(*connection);
                }
                break;
            }
            Request request = parser.release();
            std::string function;
            Response response = co_await answer(request, address, function);
            response.keep_alive(request.keep_alive() && !m_draining);
            response.prepare_payload();
            auto [writeError, written] = co_await bhttp::async_write(stream, response, asio::as_tuple(asio::use_awaitable));
            AccessLog::write(stream.get_executor(), function, response.result_int(),
                             std::chrono::steady_clock::now() - started);
            if (writeError || !response.keep_alive()) {
                break;
            }
        }
        releaseSlot(*connection);
        connection->expireAfter(timeout);
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            boost::system::error_code ignored;
            stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        } else {
            co_await stream.async_shutdown(asio::as_tuple(asio::use_awaitable));
        }
    }

    // Most requests arrive whole in the first read: parsed straight from the buffer, they need no
    // further asynchronous read. Returns the parser's error, or none when it needs more bytes.
    static std::tuple<boost::system::error_code, std::size_t> parseBuffered(RequestParser& parser, beast::flat_buffer& buffer)
    {
        boost::system::error_code ec;
        std::size_t parsed = 0;
        while (!parser.is_done() && buffer.size() > 0) {
            const auto used = parser.put(buffer.data(), ec);
            buffer.consume(used);
            parsed += used;
            if (ec == bhttp::error::need_more) {
                return {boost::system::error_code(), parsed};
            }
            if (ec) {
                break;
            }
        }
        return {ec, parsed};
    }

    // After refusing a request whose body is still arriving, reads it away before closing:
    // closing with unread data resets the connection and the client would lose the answer.
    template <class Stream>
    asio::awaitable<void> discardRest(StreamConnection<Stream>& connection)
    {
        auto& stream = connection.stream;
        connection.expireAfter(std::chrono::seconds(m_config.timeoutSeconds));
        std::vector<char> scratch(64 * 1024);
        for (;;) {
            auto [ec, n] = co_await stream.async_read_some(asio::buffer(scratch), asio::as_tuple(asio::use_awaitable));
            if (ec) {
                co_return;
            }
        }
    }

    Response textResponse(unsigned version, int status, std::string_view line)
    {
        Response response{static_cast<bhttp::status>(status), version};
        response.set(bhttp::field::content_type, "text/plain; charset=utf-8");
        response.body() = std::string(line);
        return response;
    }

    // The rest of a request whose store write is committed comes back to the connection's own
    // thread and answers there. An answer given at once is posted instead: an asio handler must
    // not run inside the call that starts its operation.
    asio::awaitable<ServiceResponse> serviceAnswer(std::string_view function, std::string_view body)
    {
        co_return co_await asio::async_initiate<decltype(asio::use_awaitable), void(ServiceResponse)>(
            [this, function, body](auto handler) {
                auto executor = asio::get_associated_executor(handler);
                auto shared = std::make_shared<decltype(handler)>(std::move(handler));
                // Only touched on the connection's thread, where the rest can run only once this returns.
                auto starting = std::make_shared<bool>(true);
                m_service.handle(
                    function, body, [executor](std::function<void()> rest) { asio::post(executor, std::move(rest)); },
                    [executor, shared, starting](ServiceResponse response) {
                        if (!*starting) {
                            (*shared)(std::move(response));
                            return;
                        }
                        asio::post(executor, [shared, response = std::move(response)]() mutable {
                            (*shared)(std::move(response));
                        });
                    });
                *starting = false;
            },
            asio::use_awaitable);
    }

    asio::awaitable<Response> answer(const Request& request, const std::string& address, std::string& function)
    {
        const std::string_view target(request.target().data(), request.target().size());
        if (target == "/healthz") {
            function = "healthz";
            if (request.method() != bhttp::verb::get) {
                auto response = textResponse(request.version(), 405, answers::kMethodNotAllowed);
                response.set(bhttp::field::allow, "GET");
                co_return response;
            }
            co_return textResponse(request.version(), 200, "ok");
        }
        function = routeName(target);
        if (function == "unknown") {
            co_return textResponse(request.version(), 404, answers::kUnknownFunction);
        }
        if (const auto wait = m_perAddress.acquire(address)) {
            auto response = textResponse(request.version(), 429, answers::kRateLimited);
            response.set(bhttp::field::retry_after, std::to_string(*wait));
            co_return response;
        }
        if (request.method() != bhttp::verb::post) {
            auto response = textResponse(request.version(), 405, answers::kMethodNotAllowed);
            response.set(bhttp::field::allow, "POST");
            co_return response;
        }
        const auto contentType = request[bhttp::field::content_type];
        if (!isJsonContentType(std::string_view(contentType.data(), contentType.size()))) {
            co_return textResponse(request.version(), 415, answers::kNotJson);
        }
        ServiceResponse result = co_await serviceAnswer(function, request.body());
        Response response{static_cast<bhttp::status>(result.status), request.version()};
        response.set(bhttp::field::content_type, result.contentType);
        for (const auto& [header, value] : result.headers) {
            response.set(header, value);
        }
        response.body() = std::move(result.body);
        co_return response;
    }

    ServerConfig m_config;
    BackendService& m_service;
    RateLimiter m_perAddress;
    // Accepting, signals and the drain run on m_ioc; each connection lives on one worker context
    // with a thread of its own, so its steps never hand over between threads.
    asio::io_context m_ioc{1};
    std::vector<std::unique_ptr<asio::io_context>> m_workers;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> m_workGuards;
    std::optional<ssl::context> m_tls;
    // The acceptor, the signal set and the drain run on this one strand.
    asio::strand<asio::io_context::executor_type> m_control;
    tcp::acceptor m_acceptor;
    asio::signal_set m_signals;
    std::atomic<bool> m_draining{false};
    std::atomic<int> m_live{0};
    std::mutex m_connectionsMutex;
    std::list<std::weak_ptr<Connection>> m_connections;
    std::shared_ptr<asio::steady_timer> m_drainTimer;
    asio::steady_timer m_sweepTimer{m_control};
    bool m_sweepDone = false;
};

HttpServer::HttpServer(ServerConfig config, BackendService& service)
    : m_impl(std::make_unique<Impl>(std::move(config), service))
{
}

HttpServer::~HttpServer() = default;

unsigned short HttpServer::bind()
{
    return m_impl->bind();
}

void HttpServer::run()
{
    m_impl->run();
}

}  // namespace plumcrest::server::http
