// The floor the load benchmark compares plumcrest-server with: Beast and Boost.JSON on the same
// thread layout, reading the same conversion request, parsing its body and answering a JSON
// object of the same shape, with no validation, extraction, keys or store.
//
//   plumcrest-bench-echo PORT [THREADS]

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/json.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace json = boost::json;
using tcp = asio::ip::tcp;

namespace {

asio::awaitable<void> serve(beast::tcp_stream stream)
{
    beast::flat_buffer buffer;
    for (;;) {
        http::request<http::string_body> request;
        auto [readError, bytes] = co_await http::async_read(stream, buffer, request, asio::as_tuple(asio::use_awaitable));
        if (readError) {
            co_return;
        }
        boost::system::error_code ec;
        const json::value body = json::parse(request.body(), ec);
        json::object answer;
        answer["success"] = !ec && body.is_object();
        if (!ec && body.is_object()) {
            if (const auto* text = body.as_object().if_contains("text")) {
                answer["details"] = json::object{{"title", *text}};
            }
        }
        http::response<http::string_body> response{http::status::ok, request.version()};
        response.set(http::field::content_type, "application/json");
        response.body() = json::serialize(answer);
        response.keep_alive(request.keep_alive());
        response.prepare_payload();
        auto [writeError, written] = co_await http::async_write(stream, response, asio::as_tuple(asio::use_awaitable));
        if (writeError || !response.keep_alive()) {
            co_return;
        }
    }
}

asio::awaitable<void> accept(tcp::acceptor& acceptor, std::vector<std::unique_ptr<asio::io_context>>& workers)
{
    for (std::size_t next = 0;; next = (next + 1) % workers.size()) {
        auto [ec, socket] = co_await acceptor.async_accept(*workers[next], asio::as_tuple(asio::use_awaitable));
        if (ec) {
            co_return;
        }
        auto executor = socket.get_executor();
        asio::co_spawn(executor, serve(beast::tcp_stream(std::move(socket))), asio::detached);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PORT [THREADS]\n", argv[0]);
        return 2;
    }
    const auto port = static_cast<unsigned short>(std::atoi(argv[1]));
    const unsigned threads = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : std::thread::hardware_concurrency();
    asio::io_context control(1);
    std::vector<std::unique_ptr<asio::io_context>> workers;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
    for (unsigned i = 0; i < std::max(threads, 1u); ++i) {
        workers.push_back(std::make_unique<asio::io_context>(1));
        guards.push_back(asio::make_work_guard(*workers.back()));
    }
    tcp::acceptor acceptor(control, tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    asio::signal_set signals(control, SIGTERM, SIGINT);
    signals.async_wait([&](const boost::system::error_code&, int) {
        acceptor.close();
        for (auto& worker : workers) {
            worker->stop();
        }
    });
    asio::co_spawn(control, accept(acceptor, workers), asio::detached);
    std::fprintf(stderr, "echo listening on 127.0.0.1:%u\n", acceptor.local_endpoint().port());
    std::vector<std::thread> pool;
    for (auto& worker : workers) {
        pool.emplace_back([&context = *worker] { context.run(); });
    }
    control.run();
    for (auto& thread : pool) {
        thread.join();
    }
    return 0;
}
