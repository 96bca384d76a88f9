#pragma once

// A connection over a Beast stream (plain TCP or TLS over it), and the writes a session makes on
// it. Included by the one file that instantiates the session.

#include "server/http/Connection.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include <memory>
#include <tuple>
#include <utility>

namespace plumcrest::server::http {

class Inbox;

template <class Stream>
struct StreamConnection final : Connection {
    template <class... Args>
    explicit StreamConnection(Args&&... args)
        : stream(std::forward<Args>(args)...)
    {
    }

    void closeUnlessPast(Phase latest, std::function<void(Connection&)> first) override
    {
        boost::asio::post(stream.get_executor(), [this, latest, self = keepAlive.lock(), first = std::move(first)] {
            if (self && phase <= latest) {
                first(*this);
                boost::beast::get_lowest_layer(stream).close();
            }
        });
    }

    void close(std::function<void(Connection&)> first) override
    {
        boost::asio::post(stream.get_executor(), [this, self = keepAlive.lock(), first = std::move(first)] {
            if (self) {
                first(*this);
                boost::beast::get_lowest_layer(stream).close();
            }
        });
    }

    Stream stream;
    std::weak_ptr<Connection> keepAlive;
    Inbox* inbox = nullptr;
};

using IoResult = std::tuple<boost::system::error_code, std::size_t>;

// On plain TCP an answer nearly always fits the socket's buffer: sending it at once spares an
// asynchronous operation, which costs more than the system call. Only what the socket does not
// take waits. (Reads stay asynchronous: asio already tries them at once, and waiting for
// readiness by hand would cost a system call more whenever the bytes are not there yet.)
inline boost::asio::awaitable<IoResult> writeAll(boost::beast::tcp_stream& stream, boost::asio::const_buffer bytes)
{
    namespace asio = boost::asio;
    boost::system::error_code error;
    const auto written = stream.socket().write_some(bytes, error);
    if (error && error != asio::error::would_block) {
        co_return IoResult(error, written);
    }
    if (written == bytes.size()) {
        co_return IoResult(boost::system::error_code(), written);
    }
    auto [restError, rest] =
        co_await asio::async_write(stream.socket(), bytes + written, asio::as_tuple(asio::use_awaitable));
    co_return IoResult(restError, written + rest);
}

template <class Stream>
boost::asio::awaitable<IoResult> writeAll(Stream& stream, boost::asio::const_buffer bytes)
{
    co_return co_await boost::asio::async_write(stream, bytes, boost::asio::as_tuple(boost::asio::use_awaitable));
}

}  // namespace plumcrest::server::http
