#pragma once

// BackendService::handle as an awaitable on the connection's thread. Included by the one file
// that instantiates the session.

#include "server/BackendService.h"
#include "server/http/Worker.h"

#include <boost/asio/async_result.hpp>
#include <boost/asio/associated_executor.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <memory>
#include <string_view>

namespace plumcrest::server::http {

// The rest of a request whose store write is committed comes back through the inbox of the
// connection's worker and answers on its thread. An answer given at once is posted instead: an
// asio handler must not run inside the call that starts its operation.
inline boost::asio::awaitable<ServiceResponse> callService(BackendService& service, Inbox& inbox,
                                                           std::string_view function, std::string_view body)
{
    namespace asio = boost::asio;
    co_return co_await asio::async_initiate<decltype(asio::use_awaitable), void(ServiceResponse)>(
        [&service, &inbox, function, body](auto handler) {
            auto executor = asio::get_associated_executor(handler);
            // `starting` is only touched on the connection's thread, where the rest can run
            // only once this returns.
            struct Waiting {
                decltype(handler) resume;
                bool starting = true;
            };
            auto waiting = std::make_shared<Waiting>(std::move(handler));
            service.handle(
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

}  // namespace plumcrest::server::http
