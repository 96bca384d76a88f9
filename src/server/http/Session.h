#pragma once

// One connection's requests, read with Beast and answered in turn, over plain TCP or TLS.
// Included by the one file that instantiates it: a Beast translation unit is costly to compile.

#include "server/RateLimiter.h"
#include "server/http/AccessLog.h"
#include "server/http/BeastRequest.h"
#include "server/http/ConnectionTable.h"
#include "server/http/HttpResponse.h"
#include "server/http/ServerConfig.h"
#include "server/http/ServiceCall.h"
#include "server/http/StreamConnection.h"
#include "server/http/TrustedProxies.h"

#include <boost/asio/ssl.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace plumcrest::server::http {

// What every session shares.
struct SessionContext {
    const ServerConfig& config;
    const AccessLog& accessLog;
    RateLimiter& perAddress;
    const TrustedProxies& proxies;
    BackendService& service;
    ConnectionTable& connections;
};

template <class Stream>
class Session {
public:
    Session(SessionContext& context, StreamConnection<Stream>& connection)
        : m_context(context)
        , m_connection(connection)
        , m_stream(connection.stream)
    {
    }

    // Serves requests until the connection ends, then gives its slot back and closes it.
    boost::asio::awaitable<void> serve();

private:
    using Clock = std::chrono::steady_clock;
    // How a connection ends after a request: open for the next one, closed, or closed after a
    // refusal whose request may still be arriving.
    enum class After { NextRequest, Close, Linger };

    static constexpr bool kPlain = std::is_same_v<Stream, boost::beast::tcp_stream>;
    // Headers beyond this are not a client of ours.
    static constexpr std::uint32_t kHeaderLimit = 8 * 1024;
    // Enough for a whole conversion request in one read, most of the time.
    static constexpr std::size_t kFirstRead = 4096;
    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    // A refused body up to this size is read away before the connection closes: its client,
    // still sending, then reads the answer instead of a closed connection. A larger one is cut off.
    static constexpr std::uint64_t kDiscardLimit = 1024 * 1024;

    boost::asio::awaitable<bool> handshake();
    boost::asio::awaitable<bool> requestArrives();
    boost::asio::awaitable<After> exchange();
    boost::asio::awaitable<IoResult> readHead(RequestParser& parser, std::size_t parsed);
    boost::asio::awaitable<IoResult> readBody(RequestParser& parser, std::size_t parsed, bool expectsContinue);
    boost::asio::awaitable<After> refuse(const RequestParser& parser, ServiceResponse refused, Clock::time_point started,
                                         std::uint64_t unread = 0);
    boost::asio::awaitable<void> discard(std::uint64_t unread);
    std::uint64_t unreadBody(const RequestParser& parser, const RequestHead& head) const;
    boost::asio::awaitable<After> answer(const Request& request, const RequestHead& head, const std::string& client,
                                         Clock::time_point started);
    boost::asio::awaitable<void> finish(After after);
    void log(std::string_view function, int status, Clock::time_point started);
    std::chrono::seconds timeout() const { return std::chrono::seconds(m_context.config.timeoutSeconds); }

    SessionContext& m_context;
    StreamConnection<Stream>& m_connection;
    Stream& m_stream;
    boost::beast::flat_buffer m_buffer;
    std::string m_address;
    // The client the peer is, for the limits per address; none for a trusted proxy.
    std::optional<std::string> m_peerBucket;
};

template <class Stream>
boost::asio::awaitable<void> Session<Stream>::serve()
{
    namespace asio = boost::asio;
    auto& socket = boost::beast::get_lowest_layer(m_stream).socket();
    if constexpr (kPlain) {
        // writeAll then gets would_block instead of waiting on the thread.
        ErrorCode modeError;
        if (socket.non_blocking(true, modeError); modeError) {
            co_return;
        }
    }
    ErrorCode endpointError;
    const auto peer = socket.remote_endpoint(endpointError);
    m_address = endpointError ? std::string("unknown") : peer.address().to_string();
    m_peerBucket = m_context.proxies.peerBucket(m_address);
    const bool admitted = !m_peerBucket || m_context.connections.countAgainst(m_connection, *m_peerBucket);
    if (!co_await handshake()) {
        co_return;
    }
    auto after = After::Close;
    if (!admitted) {
        after = co_await refuse(RequestParser(), tooManyConnections(m_context.config.timeoutSeconds), Clock::now());
    }
    while (admitted && co_await requestArrives()) {
        after = co_await exchange();
        if (after != After::NextRequest) {
            break;
        }
        after = After::Close;
        // The client sends its next request only once it has the answer: a read tried at
        // once would find the socket empty, a system call for nothing. The connections
        // that are ready go first, which gives the client that time.
        co_await asio::post(m_stream.get_executor(), asio::use_awaitable);
    }
    m_context.connections.release(m_connection);
    co_await finish(after);
}

template <class Stream>
boost::asio::awaitable<bool> Session<Stream>::handshake()
{
    namespace asio = boost::asio;
    if constexpr (!kPlain) {
        m_connection.expireAfter(timeout());
        auto [error] = co_await m_stream.async_handshake(asio::ssl::stream_base::server, asio::as_tuple(asio::use_awaitable));
        co_return !error;
    }
    co_return true;
}

// Waits for the first bytes of the next request, unless they are buffered already. Only while it
// waits may a drain close the connection; a request begun is answered, unless it is read so
// slowly that a newcomer needs its slot.
template <class Stream>
boost::asio::awaitable<bool> Session<Stream>::requestArrives()
{
    namespace asio = boost::asio;
    if (m_buffer.size() == 0) {
        if (m_context.connections.draining()) {
            co_return false;
        }
        m_connection.expireAfter(timeout());
        m_connection.enter(Connection::Phase::Waiting);
        auto [error, arrived] =
            co_await m_stream.async_read_some(m_buffer.prepare(kFirstRead), asio::as_tuple(asio::use_awaitable));
        if (error) {
            co_return false;
        }
        m_buffer.commit(arrived);
    }
    m_connection.expireAfter(timeout());
    m_connection.enter(Connection::Phase::Reading);
    // A drain or a newcomer that found the connection waiting may have closed it after these
    // bytes were read: such a request is not started, since its answer could not be sent.
    co_return boost::beast::get_lowest_layer(m_stream).socket().is_open();
}

// One request: its head is read and checked, then its body, then it is answered.
template <class Stream>
boost::asio::awaitable<typename Session<Stream>::After> Session<Stream>::exchange()
{
    const auto& config = m_context.config;
    RequestParser parser;
    // Checked here once the head is read, so that a refused body's length is known.
    parser.body_limit(boost::none);
    parser.header_limit(kHeaderLimit);
    // The coroutines that read more start only when the buffer does not hold it all.
    auto [error, bytes] = parseBuffered(parser, m_buffer, true);
    if (!error && !parser.is_header_done()) {
        std::tie(error, bytes) = co_await readHead(parser, bytes);
    }
    const auto started = Clock::now();
    if (clientLeft(error, bytes, parser)) {
        co_return After::Close;
    }
    if (error) {
        co_return co_await refuse(parser, refusal(faultOf(error)), started);
    }
    // The views of the head stay valid while the parser holds the request.
    const auto head = headOf(parser.get());
    const auto length = parser.content_length();
    if (length && *length > config.maxBody) {
        co_return co_await refuse(parser, refusal(ReadFault::BodyTooLarge), started, unreadBody(parser, head));
    }
    if (auto refused = refuseHead(head)) {
        co_return co_await refuse(parser, std::move(*refused), started, unreadBody(parser, head));
    }
    // A trusted proxy's connection counts against the client that each of its requests names.
    std::string forwarded;
    if (!m_peerBucket) {
        forwarded = m_context.proxies.clientBucket(m_address, forwardedFor(parser.get()));
        if (!m_context.connections.countAgainst(m_connection, forwarded)) {
            co_return co_await refuse(parser, tooManyConnections(config.timeoutSeconds), started,
                                      unreadBody(parser, head));
        }
    }
    parser.body_limit(config.maxBody);
    parser.eager(true);
    std::tie(error, bytes) = parseBuffered(parser, m_buffer, false);
    if (!error && !parser.is_done()) {
        std::tie(error, bytes) = co_await readBody(parser, bytes, expectsContinue(head));
    }
    if (clientLeft(error, bytes, parser)) {
        co_return After::Close;
    }
    if (error) {
        co_return co_await refuse(parser, refusal(faultOf(error)), started);
    }
    m_connection.enter(Connection::Phase::Answering);
    co_return co_await answer(parser.get(), head, m_peerBucket ? *m_peerBucket : forwarded, started);
}

// The rest of the head, after the `parsed` bytes the buffer held.
template <class Stream>
boost::asio::awaitable<IoResult> Session<Stream>::readHead(RequestParser& parser, std::size_t parsed)
{
    namespace asio = boost::asio;
    auto [error, read] = co_await boost::beast::http::async_read_header(m_stream, m_buffer, parser,
                                                                        asio::as_tuple(asio::use_awaitable));
    co_return IoResult(error, parsed + read);
}

// The rest of the body, after the `parsed` bytes the buffer held.
template <class Stream>
boost::asio::awaitable<IoResult> Session<Stream>::readBody(RequestParser& parser, std::size_t parsed,
                                                              bool expectsContinue)
{
    namespace asio = boost::asio;
    if (expectsContinue) {
        auto [writeError, written] = co_await writeAll(m_stream, asio::buffer(kContinue.data(), kContinue.size()));
        if (writeError) {
            co_return IoResult(writeError, parsed);
        }
    }
    auto [error, read] =
        co_await boost::beast::http::async_read(m_stream, m_buffer, parser, asio::as_tuple(asio::use_awaitable));
    co_return IoResult(error, parsed + read);
}

// Answers a request that is not served; the connection then ends, since the rest of the request
// may still be on its way, of a length that may not be known. `unread` bytes of its body that the
// client will still send are read away first, up to a bound.
template <class Stream>
boost::asio::awaitable<typename Session<Stream>::After> Session<Stream>::refuse(const RequestParser& parser,
                                                                                ServiceResponse refused,
                                                                                Clock::time_point started,
                                                                                std::uint64_t unread)
{
    const bool headRead = parser.is_header_done();
    const auto bytes = httpResponse(refused, {headRead ? parser.get().version() : 11, false, false});
    auto [error, written] = co_await writeAll(m_stream, boost::asio::buffer(bytes));
    log(headRead ? routeName(viewOf(parser.get().target())) : "unknown", refused.status, started);
    if (error) {
        co_return After::Close;
    }
    if (unread <= kDiscardLimit) {
        co_await discard(unread);
    }
    co_return After::Linger;
}

// The bytes of the body that are neither parsed nor buffered yet, when its client sends them
// whatever the answer: its length is known and it does not wait for "100 Continue".
template <class Stream>
std::uint64_t Session<Stream>::unreadBody(const RequestParser& parser, const RequestHead& head) const
{
    const auto remaining = parser.content_length_remaining();
    if (!remaining || expectsContinue(head) || *remaining <= m_buffer.size()) {
        return 0;
    }
    return *remaining - m_buffer.size();
}

template <class Stream>
boost::asio::awaitable<void> Session<Stream>::discard(std::uint64_t unread)
{
    namespace asio = boost::asio;
    m_connection.expireAfter(timeout());
    std::array<char, 16 * 1024> scratch;
    while (unread > 0) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(unread, scratch.size()));
        auto [error, n] = co_await m_stream.async_read_some(asio::buffer(scratch.data(), wanted),
                                                            asio::as_tuple(asio::use_awaitable));
        if (error) {
            co_return;
        }
        unread -= n;
    }
}

template <class Stream>
boost::asio::awaitable<typename Session<Stream>::After> Session<Stream>::answer(const Request& request,
                                                                                const RequestHead& head,
                                                                                const std::string& client,
                                                                                Clock::time_point started)
{
    const auto& config = m_context.config;
    auto routed = route(head);
    std::optional<ServiceResponse> answered = std::move(routed.answer);
    if (routed.limitedPerAddress && config.ratePerAddress > 0) {
        if (const auto wait = m_context.perAddress.acquire(client)) {
            answered = rateLimited(*wait);
        }
    }
    if (!answered) {
        answered = co_await callService(m_context.service, *m_connection.inbox, routed.function, viewOf(request.body()));
    }
    const bool keepAlive = request.keep_alive() && !m_context.connections.draining();
    const auto bytes = httpResponse(*answered, {head.version, keepAlive, head.method == Method::Head});
    auto [error, written] = co_await writeAll(m_stream, boost::asio::buffer(bytes));
    log(routed.function, answered->status, started);
    co_return !error && keepAlive ? After::NextRequest : After::Close;
}

template <class Stream>
void Session<Stream>::log(std::string_view function, int status, Clock::time_point started)
{
    if (m_context.accessLog.add(function, status, Clock::now() - started)) {
        boost::asio::post(m_stream.get_executor(), [&accessLog = m_context.accessLog] { accessLog.flush(); });
    }
}

// Ends the connection. After a refusal the client is told at once (TLS's close_notify, then the
// end of the TCP stream), and what it still sends is read away until it closes or the deadline
// passes: closing with unread data resets the connection, and the client would lose the answer.
template <class Stream>
boost::asio::awaitable<void> Session<Stream>::finish(After after)
{
    namespace asio = boost::asio;
    m_connection.expireAfter(timeout());
    if constexpr (!kPlain) {
        co_await m_stream.async_shutdown(asio::as_tuple(asio::use_awaitable));
    }
    auto& socket = boost::beast::get_lowest_layer(m_stream).socket();
    ErrorCode ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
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

// Runs the session of `connection` in this coroutine's frame, which keeps both alive.
template <class Stream>
boost::asio::awaitable<void> serveConnection(SessionContext& context, std::shared_ptr<StreamConnection<Stream>> connection)
{
    Session<Stream> session(context, *connection);
    co_await session.serve();
}

}  // namespace plumcrest::server::http
