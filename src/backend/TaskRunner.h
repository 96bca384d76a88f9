#pragma once

#include <QEventLoop>
#include <QTimer>

#include <QCoroTask>

#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace plumcrest {

namespace detail {

struct Nothing {};

template <class T>
QCoro::Task<> drive(QCoro::Task<T> task, std::optional<std::conditional_t<std::is_void_v<T>, Nothing, T>>* result,
                    std::exception_ptr* error, QEventLoop* loop, bool* done)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            result->emplace();
        } else {
            result->emplace(co_await std::move(task));
        }
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
    loop->quit();
}

}  // namespace detail

// Runs a coroutine to its end on a nested event loop and returns its value or rethrows its
// failure: for the command line and tests, which have no event loop of their own. With a hang
// guard, a task still running after that many milliseconds is abandoned with an exception.
template <class T>
T runBlocking(QCoro::Task<T> task, std::optional<int> hangGuardMs = std::nullopt)
{
    QEventLoop loop;
    std::optional<std::conditional_t<std::is_void_v<T>, detail::Nothing, T>> result;
    std::exception_ptr error;
    bool done = false;
    auto driver = detail::drive(std::move(task), &result, &error, &loop, &done);
    if (!done) {
        if (hangGuardMs) {
            QTimer::singleShot(*hangGuardMs, &loop, &QEventLoop::quit);
        }
        loop.exec();
    }
    if (!done) {
        throw std::runtime_error("the task did not finish");
    }
    if (error) {
        std::rethrow_exception(error);
    }
    if constexpr (!std::is_void_v<T>) {
        return std::move(*result);
    }
}

}  // namespace plumcrest
