#include "server/http/HttpServer.h"

#include "server/http/AccessLog.h"
#include "server/http/FaultLog.h"
#include "server/http/HttpResponse.h"
#include "server/http/Routing.h"
#include "server/http/Systemd.h"
#include "server/http/TlsContext.h"
#include "server/http/TrustedProxies.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <tuple>

namespace plumcrest::server::http {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace bhttp = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using Request = bhttp::request<bhttp::string_body>;
using RequestParser = bhttp::request_parser<bhttp::string_body>;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;

namespace {

// Headers beyond this are not a client of ours.
constexpr std::uint32_t kHeaderLimit = 8 * 1024;
// Enough for a whole conversion request in one read, most of the time.
constexpr std::size_t kFirstRead = 4096;
// How long accepting waits when the process has no descriptor left: retrying at once would
// only spin on the same error.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

std::string_view viewOf(beast::string_view text)
{
    return {text.data(), text.size()};
}

Method methodOf(bhttp::verb verb)
{
    switch (verb) {
    case bhttp::verb::get:
        return Method::Get;
    case bhttp::verb::head:
        return Method::Head;
    case bhttp::verb::post:
        return Method::Post;
    default:
        return Method::Other;
    }
}

// One pass over the fields in the order they came, instead of a lookup for each name: the
// first Expect and Content-Type count, as a lookup would find them.
RequestHead headOf(const Request& request)
{
    RequestHead head;
    head.method = methodOf(request.method());
    head.target = viewOf(request.target());
    head.version = request.version();
    head.hostFields = 0;
    bool expectSeen = false;
    bool contentTypeSeen = false;
    for (const auto& field : request) {
        const auto value = viewOf(field.value());
        switch (field.name()) {
        case bhttp::field::host:
            ++head.hostFields;
            break;
        case bhttp::field::transfer_encoding:
            head.transferCodings.append(head.transferCodings.empty() ? "" : ",").append(value);
            break;
        case bhttp::field::expect:
            if (!expectSeen) {
                head.expect = value;
                expectSeen = true;
            }
            break;
        case bhttp::field::content_type:
            if (!contentTypeSeen) {
                head.contentType = value;
                contentTypeSeen = true;
            }
            break;
        default:
            break;
        }
    }
    return head;
}

std::string forwardedFor(const Request& request)
{
    std::string hops;
    for (auto [field, end] = request.equal_range("X-Forwarded-For"); field != end; ++field) {
        hops += (hops.empty() ? "" : ",") + std::string(viewOf(field->value()));
    }
    return hops;
}

ReadFault faultOf(const ErrorCode& error)
{
    if (error == bhttp::error::body_limit) {
        return ReadFault::BodyTooLarge;
    }
    if (error == bhttp::error::header_limit) {
        return ReadFault::HeadersTooLarge;
    }
    return ReadFault::BadHttp;
}

// A read that ended because the client went away or the connection was closed, not on bytes
// that are wrong: there is no one to answer.
bool clientLeft(const ErrorCode& error, std::size_t bytes, const RequestParser& parser)
{
    return error == bhttp::error::end_of_stream || error == asio::error::operation_aborted || error == asio::error::eof ||
           error == ssl::error::stream_truncated || (error && bytes == 0 && !parser.got_some());
}

bool outOfDescriptors(const ErrorCode& error)
{
    return error == asio::error::no_descriptors || error == boost::system::errc::too_many_files_open_in_system ||
           error == asio::error::no_buffer_space || error == asio::error::no_memory;
}

// Feeds the parser what the buffer holds, up to the end of the head or of the whole request.
// Most requests arrive whole in the first read and need no further asynchronous read. Returns
// the parser's error, or none when it needs more bytes.
std::tuple<ErrorCode, std::size_t> parseBuffered(RequestParser& parser, beast::flat_buffer& buffer, bool headOnly)
{
    ErrorCode error;
    std::size_t parsed = 0;
    while (!(headOnly ? parser.is_header_done() : parser.is_done()) && buffer.size() > 0) {
        const auto used = parser.put(buffer.data(), error);
        buffer.consume(used);
        parsed += used;
        if (error == bhttp::error::need_more) {
            return {ErrorCode(), parsed};
        }
        if (error) {
            break;
        }
    }
    return {error, parsed};
}

// On plain TCP an answer nearly always fits the socket's buffer: sending it at once spares an
// asynchronous operation, which costs more than the system call. Only what the socket does not
// take waits. (Reads stay asynchronous: asio already tries them at once, and waiting for
// readiness by hand would cost a system call more whenever the bytes are not there yet.)
asio::awaitable<std::tuple<ErrorCode, std::size_t>> writeAll(beast::tcp_stream& stream, asio::const_buffer bytes)
{
    ErrorCode error;
    const auto written = stream.socket().write_some(bytes, error);
    if (error && error != asio::error::would_block) {
        co_return std::tuple(error, written);
    }
    if (written == bytes.size()) {
        co_return std::tuple(ErrorCode(), written);
    }
    auto [restError, rest] = co_await asio::async_write(stream.socket(), bytes + written, asio::as_tuple(asio::use_awaitable));
    co_return std::tuple(restError, written + rest);
}

template <class Stream>
asio::awaitable<std::tuple<ErrorCode, std::size_t>> writeAll(Stream& stream, asio::const_buffer bytes)
{
    co_return co_await asio::async_write(stream, bytes, asio::as_tuple(asio::use_awaitable));
}

// Runs on one worker's thread the rests of requests that the store's thread hands back: all
// those handed over meanwhile run in one handler, so a committed group costs one post to the
// worker instead of one per request.
class Inbox {
public:
    explicit Inbox(asio::io_context& worker)
        : m_worker(worker)
    {
    }

    void post(std::function<void()> rest)
    {
        bool first = false;
        {
            std::lock_guard lock(m_mutex);
            first = m_pending.empty();
            m_pending.push_back(std::move(rest));
        }
        if (first) {
            asio::post(m_worker, [this] { runPending(); });
        }
    }

private:
    void runPending()
    {
        {
            std::lock_guard lock(m_mutex);
            m_running.swap(m_pending);
        }
        for (auto& rest : m_running) {
            rest();
        }
        m_running.clear();
    }

    asio::io_context& m_worker;
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
    // Only touched on the worker's thread.
    std::vector<std::function<void()>> m_running;
};

// A worker context, run by a thread of its own, and its inbox.
struct Worker {
    asio::io_context context{1};
    Inbox inbox{context};
};

// Deadlines are kept as a time per connection that a sweep checks a few times a second: arming
// one asio timer per read and per write would cost more system calls than serving the request.
struct Connection {
    virtual ~Connection() = default;
    // Each runs `first`, then ends whatever the connection waits for, on the connection's own
    // thread, where its coroutine sees the operation aborted; the first only while it is idle.
    virtual void closeIfIdle(std::function<void(Connection&)> first) = 0;
    virtual void close(std::function<void(Connection&)> first) = 0;

    void expireAfter(Clock::duration timeout) { deadline.store((Clock::now() + timeout).time_since_epoch().count()); }
    bool isPastDeadline(Clock::time_point now) const { return now.time_since_epoch().count() >= deadline.load(); }

    // Whether it still holds one of the --max-connections slots; only its own thread touches it.
    bool counted = true;
    // Waiting for the first bytes of a request, so closing it loses nobody an answer.
    std::atomic<bool> idle{true};
    // Chosen to make room for a newcomer while idle; cleared when it next goes idle.
    std::atomic<bool> evicted{false};
    std::atomic<Clock::rep> deadline{std::numeric_limits<Clock::rep>::max()};
};

template <class Stream>
struct StreamConnection final : Connection {
    template <class... Args>
    explicit StreamConnection(Args&&... args)
        : stream(std::forward<Args>(args)...)
    {
    }

    void closeIfIdle(std::function<void(Connection&)> first) override
    {
        asio::post(stream.get_executor(), [this, self = keepAlive.lock(), first = std::move(first)] {
            if (self && idle) {
                first(*this);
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
    std::weak_ptr<Connection> keepAlive;
    Inbox* inbox = nullptr;
};

// How a connection ends after a request: open for the next one, closed, or closed after a
// refusal whose request may still be arriving.
enum class After { NextRequest, Close, Linger };

}  // namespace

class HttpServer::Impl {
public:
    Impl(ServerConfig config, BackendService& service, const ServerLog& log, ServerEvents events)
        : m_config(std::move(config))
        , m_service(service)
        , m_events(std::move(events))
        , m_accessLog(log)
        , m_acceptFaults(log, "cannot accept connections")
        , m_perAddress(m_config.ratePerAddress)
        , m_proxies(m_config.trustedProxies)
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
        if (!m_config.tls() && !local.address().is_loopback()) {
            throw std::runtime_error("plain HTTP is only served on a loopback address; give --tls-cert and --tls-key");
        }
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
        if (!m_config.tls() && !endpoint.address().is_loopback()) {
            throw std::runtime_error("plain HTTP is only served on a loopback address; give --tls-cert and --tls-key");
        }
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
        m_draining = true;
        if (m_events.draining) {
            m_events.draining();
        }
        ErrorCode ignored;
        m_acceptor.close(ignored);
        {
            std::lock_guard lock(m_connectionsMutex);
            for (const auto& weak : m_connections) {
                if (const auto connection = weak.lock()) {
                    connection->closeIfIdle([](Connection&) {});
                }
            }
        }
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
            m_acceptFaults.flushDue();
            if (m_events.tick) {
                m_events.tick();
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
            if (!makeRoom()) {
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

    // Whether a newcomer gets a slot: a free one, else that of the connection idle longest, which
    // is closed for it; a client holding many idle connections cannot lock the others out.
    bool makeRoom()
    {
        if (m_live.load() < m_config.maxConnections) {
            return true;
        }
        std::shared_ptr<Connection> longestIdle;
        {
            std::lock_guard lock(m_connectionsMutex);
            for (const auto& weak : m_connections) {
                const auto connection = weak.lock();
                if (connection && connection->idle && !connection->evicted &&
                    (!longestIdle || connection->deadline.load() < longestIdle->deadline.load())) {
                    longestIdle = connection;
                }
            }
        }
        if (!longestIdle) {
            return false;
        }
        longestIdle->evicted = true;
        longestIdle->closeIfIdle([this](Connection& evicted) { releaseSlot(evicted); });
        return true;
    }

    template <class Stream>
    void spawn(std::shared_ptr<StreamConnection<Stream>> connection, Inbox& inbox)
    {
        connection->keepAlive = connection;
        connection->inbox = &inbox;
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

    std::chrono::seconds timeout() const { return std::chrono::seconds(m_config.timeoutSeconds); }

    template <class Stream>
    asio::awaitable<void> serve(std::shared_ptr<StreamConnection<Stream>> connection)
    {
        auto& socket = beast::get_lowest_layer(connection->stream).socket();
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            // writeAll then gets would_block instead of waiting on the thread.
            ErrorCode modeError;
            if (socket.non_blocking(true, modeError); modeError) {
                co_return;
            }
        }
        ErrorCode endpointError;
        const auto peer = socket.remote_endpoint(endpointError);
        const std::string address = endpointError ? std::string("unknown") : peer.address().to_string();
        if (!co_await handshake(*connection)) {
            co_return;
        }
        beast::flat_buffer buffer;
        auto after = After::Close;
        while (co_await requestArrives(*connection, buffer)) {
            after = co_await exchange(*connection, buffer, address);
            if (after != After::NextRequest) {
                break;
            }
            after = After::Close;
            // The client sends its next request only once it has the answer: a read tried at
            // once would find the socket empty, a system call for nothing. The connections
            // that are ready go first, which gives the client that time.
            co_await asio::post(connection->stream.get_executor(), asio::use_awaitable);
        }
        releaseSlot(*connection);
        co_await finish(*connection, after);
    }

    template <class Stream>
    asio::awaitable<bool> handshake(StreamConnection<Stream>& connection)
    {
        if constexpr (!std::is_same_v<Stream, beast::tcp_stream>) {
            connection.expireAfter(timeout());
            auto [error] = co_await connection.stream.async_handshake(ssl::stream_base::server,
                                                                      asio::as_tuple(asio::use_awaitable));
            co_return !error;
        }
        co_return true;
    }

    // Waits for the first bytes of the next request, unless they are buffered already. A
    // connection counts as idle, and may be closed by a drain or for a newcomer, only until they
    // arrive; a request begun is answered.
    template <class Stream>
    asio::awaitable<bool> requestArrives(StreamConnection<Stream>& connection, beast::flat_buffer& buffer)
    {
        if (buffer.size() == 0) {
            if (m_draining) {
                co_return false;
            }
            connection.evicted = false;
            connection.idle = true;
            connection.expireAfter(timeout());
            auto [error, arrived] = co_await connection.stream.async_read_some(buffer.prepare(kFirstRead),
                                                                               asio::as_tuple(asio::use_awaitable));
            if (error) {
                co_return false;
            }
            buffer.commit(arrived);
        }
        connection.idle = false;
        // A drain or a newcomer that found the connection idle may have closed it after these
        // bytes were read: such a request is not started, since its answer could not be sent.
        if (!beast::get_lowest_layer(connection.stream).socket().is_open()) {
            co_return false;
        }
        connection.expireAfter(timeout());
        co_return true;
    }

    // One request: its head is read and checked, then its body, then it is answered.
    template <class Stream>
    asio::awaitable<After> exchange(StreamConnection<Stream>& connection, beast::flat_buffer& buffer,
                                    const std::string& address)
    {
        RequestParser parser;
        parser.body_limit(m_config.maxBody);
        parser.header_limit(kHeaderLimit);
        // The coroutines that read more start only when the buffer does not hold it all.
        auto [error, bytes] = parseBuffered(parser, buffer, true);
        if (!error && !parser.is_header_done()) {
            std::tie(error, bytes) = co_await readHead(connection.stream, buffer, parser, bytes);
        }
        const auto started = Clock::now();
        if (clientLeft(error, bytes, parser)) {
            co_return After::Close;
        }
        if (error) {
            co_return co_await refuse(connection, parser, refusal(faultOf(error)), started);
        }
        // The views of the head stay valid while the parser holds the request.
        const auto head = headOf(parser.get());
        if (auto refused = refuseHead(head)) {
            co_return co_await refuse(connection, parser, std::move(*refused), started);
        }
        parser.eager(true);
        std::tie(error, bytes) = parseBuffered(parser, buffer, false);
        if (!error && !parser.is_done()) {
            std::tie(error, bytes) = co_await readBody(connection.stream, buffer, parser, bytes, expectsContinue(head));
        }
        if (clientLeft(error, bytes, parser)) {
            co_return After::Close;
        }
        if (error) {
            co_return co_await refuse(connection, parser, refusal(faultOf(error)), started);
        }
        co_return co_await answer(connection, parser.get(), head, address, started);
    }

    // The rest of the head, after the `parsed` bytes the buffer held.
    template <class Stream>
    asio::awaitable<std::tuple<ErrorCode, std::size_t>> readHead(Stream& stream, beast::flat_buffer& buffer,
                                                                 RequestParser& parser, std::size_t parsed)
    {
        auto [error, read] = co_await bhttp::async_read_header(stream, buffer, parser, asio::as_tuple(asio::use_awaitable));
        co_return std::tuple(error, parsed + read);
    }

    // The rest of the body, after the `parsed` bytes the buffer held.
    template <class Stream>
    asio::awaitable<std::tuple<ErrorCode, std::size_t>> readBody(Stream& stream, beast::flat_buffer& buffer,
                                                                 RequestParser& parser, std::size_t parsed,
                                                                 bool expectsContinue)
    {
        if (expectsContinue) {
            auto [writeError, written] = co_await writeAll(stream, asio::buffer(kContinue.data(), kContinue.size()));
            if (writeError) {
                co_return std::tuple(writeError, parsed);
            }
        }
        auto [error, read] = co_await bhttp::async_read(stream, buffer, parser, asio::as_tuple(asio::use_awaitable));
        co_return std::tuple(error, parsed + read);
    }

    // Answers a request that is not served; the connection then ends, since the rest of the
    // request may still be on its way, of a length that may not be known.
    template <class Stream>
    asio::awaitable<After> refuse(StreamConnection<Stream>& connection, const RequestParser& parser,
                                  ServiceResponse refused, Clock::time_point started)
    {
        const bool headRead = parser.is_header_done();
        const auto bytes = httpResponse(refused, {headRead ? parser.get().version() : 11, false, false});
        auto [error, written] = co_await writeAll(connection.stream, asio::buffer(bytes));
        log(connection.stream, headRead ? routeName(viewOf(parser.get().target())) : "unknown", refused.status, started);
        co_return error ? After::Close : After::Linger;
    }

    template <class Stream>
    asio::awaitable<After> answer(StreamConnection<Stream>& connection, const Request& request, const RequestHead& head,
                                  const std::string& address, Clock::time_point started)
    {
        auto routed = route(head);
        std::optional<ServiceResponse> answered = std::move(routed.answer);
        if (routed.limitedPerAddress && m_config.ratePerAddress > 0) {
            if (const auto wait = m_perAddress.acquire(m_proxies.clientBucket(address, forwardedFor(request)))) {
                answered = rateLimited(*wait);
            }
        }
        if (!answered) {
            answered = co_await serviceAnswer(*connection.inbox, routed.function, viewOf(request.body()));
        }
        const bool keepAlive = request.keep_alive() && !m_draining;
        const auto bytes = httpResponse(*answered, {head.version, keepAlive, head.method == Method::Head});
        auto [error, written] = co_await writeAll(connection.stream, asio::buffer(bytes));
        log(connection.stream, routed.function, answered->status, started);
        co_return !error && keepAlive ? After::NextRequest : After::Close;
    }

    template <class Stream>
    void log(Stream& stream, std::string_view function, int status, Clock::time_point started)
    {
        if (m_accessLog.add(function, status, Clock::now() - started)) {
            asio::post(stream.get_executor(), [this] { m_accessLog.flush(); });
        }
    }

    // Ends the connection. After a refusal the client is told at once (TLS's close_notify, then
    // the end of the TCP stream), and what it still sends is read away until it closes or the
    // deadline passes: closing with unread data resets the connection, and the client would lose
    // the answer.
    template <class Stream>
    asio::awaitable<void> finish(StreamConnection<Stream>& connection, After after)
    {
        connection.expireAfter(timeout());
        if constexpr (!std::is_same_v<Stream, beast::tcp_stream>) {
            co_await connection.stream.async_shutdown(asio::as_tuple(asio::use_awaitable));
        }
        auto& socket = beast::get_lowest_layer(connection.stream).socket();
        ErrorCode ignored;
        socket.shutdown(tcp::socket::shutdown_send, ignored);
        if (after == After::Linger) {
            std::array<char, 16 * 1024> scratch;
            for (;;) {
                auto [error, n] = co_await socket.async_read_some(asio::buffer(scratch), asio::as_tuple(asio::use_awaitable));
                if (error) {
                    break;
                }
            }
        }
    }

    // The rest of a request whose store write is committed comes back through the inbox of the
    // connection's worker and answers on its thread. An answer given at once is posted instead: an
    // asio handler must not run inside the call that starts its operation.
    asio::awaitable<ServiceResponse> serviceAnswer(Inbox& inbox, std::string_view function, std::string_view body)
    {
        co_return co_await asio::async_initiate<decltype(asio::use_awaitable), void(ServiceResponse)>(
            [this, &inbox, function, body](auto handler) {
                auto executor = asio::get_associated_executor(handler);
                // `starting` is only touched on the connection's thread, where the rest can run
                // only once this returns.
                struct Waiting {
                    decltype(handler) resume;
                    bool starting = true;
                };
                auto waiting = std::make_shared<Waiting>(std::move(handler));
                m_service.handle(
                    function, body, [&inbox](std::function<void()> rest) { inbox.post(std::move(rest)); },
                    [executor, waiting](ServiceResponse response) {
                        if (!waiting->starting) {
                            waiting->resume(std::move(response));
                            return;
                        }
                        asio::post(executor, [waiting, response = std::move(response)]() mutable {
                            waiting->resume(std::move(response));
                        });
                    });
                waiting->starting = false;
            },
            asio::use_awaitable);
    }

    ServerConfig m_config;
    BackendService& m_service;
    ServerEvents m_events;
    AccessLog m_accessLog;
    FaultLog m_acceptFaults;
    RateLimiter m_perAddress;
    TrustedProxies m_proxies;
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
    std::atomic<bool> m_draining{false};
    std::atomic<int> m_live{0};
    std::mutex m_connectionsMutex;
    std::list<std::weak_ptr<Connection>> m_connections;
    std::shared_ptr<asio::steady_timer> m_drainTimer;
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
